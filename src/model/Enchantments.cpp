/*
 * Rolls enchantments onto items from weighted chances and a shared random source. Rolled levels
 * run from 1 to 5, with weights chosen by the run level, and the types come from the armour's list
 * or the normal one. Because the same source serves each draw, changing the number or order of
 * draws changes everything that follows in a seeded run.
 */
#include "model/Enchantments.h"

#include <algorithm>

#include "model/Chances.h"
#include "model/RunStatistics.h"

namespace ninefold::Enchantments {
namespace {

using enum EnchantmentTypes;

// Health is listed twice, so it takes two of the five places in the draw.
constexpr std::array kHeavyArmorTypes = {Strength, health, health, lifesteal, thorns};
constexpr std::array kLightArmorTypes = {Dexterity, Critical_Chance, critical_damage};
constexpr std::array kClothArmorTypes = {Intellect, mana, ability_power, mana_regen, mana_per_kill};

// The position is the number of enchantments, 0 to 3, so the first weight is for none at all.
constexpr std::array numberOfEnchantmentChances = {65, 20, 10, 5};
constexpr std::array<std::array<int, 5>, kLastLevel + 1> kLevelChancesByRunLevel = {{
    {78, 16, 4, 2, 0},
    {62, 26, 8, 4, 1},
    {44, 36, 12, 6, 2},
    {30, 44, 15, 8, 3},
    {20, 48, 18, 10, 4},
}};

// The spans refer to constants that live as long as the program, so callers may keep them.
std::span<const EnchantmentTypes> TypesOf(ArmorTypes armorType) {
    switch (armorType) {
        case ArmorTypes::Heavy: return kHeavyArmorTypes;
        case ArmorTypes::Light: return kLightArmorTypes;
        case ArmorTypes::Cloth: return kClothArmorTypes;
        case ArmorTypes::Other: break;
    }
    return kNormalEnchantmentTypes;
}

Enchantment Roll(std::span<const EnchantmentTypes> types, int runLevel, Random& random) {
    // The roulette counts from 0, hence the added 1. The level is drawn before the type.
    const int level = 1 + GetRouletteValues(random, AtRunLevel(kLevelChancesByRunLevel, runLevel));
    return {level, random.Pick(types)};
}

}  // namespace

// Appends without merging, so one type may appear twice, and a second call adds to what is already
// there.
void AddEnchantment(Item& item, int count, int runLevel, Random& random) {
    for (int i = 0; i < item.BaseRandomEnchantments; ++i) {
        item.baseRandomEnchantments.push_back(Roll(TypesOf(item.ArmorType), runLevel, random));
    }
    if (count == kRollCount) count = GetRouletteValues(random, numberOfEnchantmentChances);
    for (int i = 0; i < count; ++i) item.Enchantments.push_back(Roll(kNormalEnchantmentTypes, runLevel, random));
    // The content check and the item reader give every type its level, so the shorter list is only a guard.
    for (std::size_t i = 0; i < std::min(item.baseEnchantsTypes.size(), item.baseEnchantsLevels.size()); ++i) {
        item.baseEnchantments.push_back(Fixed(item.baseEnchantsTypes[i], item.baseEnchantsLevels[i], random));
    }
}

// The flag must be cleared before the texts are rebuilt, or the description would keep its
// placeholder. Merging means that two rolls of one type leave a single, stronger enchantment.
void RevealMysteryItem(Item& item, int runLevel, Random& random) {
    item.MysteryItem = false;
    const int count = GetRouletteValues(random, numberOfEnchantmentChances);
    for (int i = 0; i < count; ++i) Merge(item, Roll(kNormalEnchantmentTypes, runLevel, random));
    item.UpdateItemStats();
}

Enchantment Fixed(EnchantmentTypes type, int level, Random& random) {
    // The draw from a list of one is deliberate: every enchantment takes one type draw from a seeded run.
    const std::array only = {type};
    return {level, random.Pick(only)};
}

void Merge(Item& item, Enchantment enchantment) {
    const auto same = std::ranges::find(item.Enchantments, enchantment.Type, &Enchantment::Type);
    if (same == item.Enchantments.end()) {
        item.Enchantments.push_back(enchantment);
    } else {
        // Levels 7 and 5 give 10, not 12. The texts are left as they were, so the caller rebuilds
        // them.
        same->Level = std::min(same->Level + enchantment.Level, kMaxEnchantmentLevel);
    }
}

}  // namespace ninefold::Enchantments
