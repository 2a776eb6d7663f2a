/*
 * Builds potions and scrolls as items, along with their names, texts and sprites. The overloads
 * that take no type draw one, roll a level and pass both to the overload that does the work. That
 * one gets the common fields from CreateConsumable and adds the rest from the tables below.
 */
#include "model/Consumables.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/Chances.h"
#include "model/Enchantments.h"
#include "model/Numbers.h"
#include "model/Text.h"

namespace ninefold {
namespace {

// These are percentages for levels 1 to 5 and must add up to 100, or a draw could run past the
// last level. The running sums are 60, 80, 90, 97 and 100, so a draw of 85 gives level 3.
constexpr std::array potionLevelChances = {60, 20, 10, 7, 3};
constexpr std::array kScrollLevelChances = {70, 16, 8, 4, 2};
// Serves the description only. Drink grants the resist as buff levels with a constant of its own,
// so the two need changing together.
constexpr int kResistPerPotionLevel = 20;

struct PotionKind {
    std::string_view title;
    std::string_view thrown;  // empty for a potion that is only drunk
};

// Indexed by PotionTypes, so the rows must keep the order of the enum; the empty first row belongs
// to none.
constexpr EnumArray<PotionTypes, PotionKind> kPotions{{{
    {},
    {"Fire", "burn on it "},
    {"Ice", "slow on it"},
    {"Poison", "poison on it"},
    {"Strength"},
    {"Dexterity"},
    {"Intellect"},
    {"Armor"},
}}};

struct ScrollKind {
    std::string_view stat;
    std::string_view unit;
};

// In the order of kNormalEnchantmentTypes.
constexpr std::array<ScrollKind, kNormalEnchantmentTypes.size()> kScrolls = {{
    {"strength"},
    {"dexterity"},
    {"intellect"},
    {"critical chance"},
    {"health"},
    {"mana"},
    {"ability power"},
    {"lifesteal", "%"},
    {"mana regen"},
    {"critical hit damage", "%"},
    {"healing effects", "%"},
    {"thorns", "%"},
    {"healing per kill"},
    {"mana regen per kill"},
}};

const ScrollKind* FindScroll(EnchantmentTypes type) {
    const auto* found = std::ranges::find(kNormalEnchantmentTypes, type);
    // The position in kNormalEnchantmentTypes is also the row in kScrolls. Types outside that list
    // have no row and give null.
    return found == kNormalEnchantmentTypes.end() ? nullptr : &kScrolls[found - kNormalEnchantmentTypes.begin()];
}

ItemPtr CreateConsumable(ConsumableType kind, int level) {
    auto item = std::make_shared<Item>();
    item->Type = ItemType::Consumable;
    item->ConsumType = kind;
    item->ConsumableLevel = level;
    // Level 1 maps to the first tier, and levels beyond the number of tiers stay at the last one.
    item->Tier = static_cast<ItemTiers>(std::clamp<int>(level - 1, 0, EnumCount<ItemTiers> - 1));
    return item;
}

}  // namespace

int RollPotionLevel(Random& random) {
    return 1 + GetRouletteValues(random, potionLevelChances);
}

int RollScrollLevel(Random& random) {
    return 1 + GetRouletteValues(random, kScrollLevelChances);
}

ItemPtr CreatePotion(PotionTypes type, int level, int potionPower) {
    ItemPtr potion = CreateConsumable(ConsumableType::Potion, level);
    // The kind with the enum value 1 gets ID 0.
    potion->ID = static_cast<int>(type) - 1;
    potion->name = fmt::format("{} potion", kPotions[type].title);
    potion->Sprite = GetPotionSprite(type);
    potion->PotionType = type;
    potion->Description = PotionDescription(type, level, potionPower);
    return potion;
}

ItemPtr CreatePotion(Random& random, int potionPower) {
    const PotionTypes type = random.Pick(kPotionKinds);
    return CreatePotion(type, RollPotionLevel(random), potionPower);
}

ItemPtr CreateEnchantScroll(EnchantmentTypes type, int level, Random& random) {
    ItemPtr scroll = CreateConsumable(ConsumableType::Scroll, level);
    scroll->name = "scroll of " + ShownName(type);
    scroll->Sprite = GetEnchantScrollSprite(type);
    scroll->EnchantType = type;
    // Two entries are deliberate: the shop prices a scroll by them.
    scroll->Enchantments = {Enchantments::Fixed(type, level, random), Enchantments::Fixed(type, level, random)};
    // A type without a row still makes a scroll, but its description stays empty.
    if (const ScrollKind* kind = FindScroll(type)) {
        scroll->Description =
            fmt::format("Increases {} by {}{}", kind->stat, Decimal(StatLevel(type, level)), kind->unit);
    }
    return scroll;
}

ItemPtr CreateEnchantScroll(Random& random) {
    const EnchantmentTypes type = random.Pick(kNormalEnchantmentTypes);
    return CreateEnchantScroll(type, RollScrollLevel(random), random);
}

std::string PotionDescription(PotionTypes type, int level, int potionPower) {
    if (type == PotionTypes::none) return {};
    const PotionKind& kind = kPotions[type];
    // At level 2 with a potion power of 3 a strength potion promises 6 Strength. A fire potion
    // promises 40 resist, which ignores potion power, while its thrown effect is scaled from the
    // same 6.
    const int strength = SaturatingMultiply(level, potionPower);
    if (kind.thrown.empty()) return fmt::format("Drink to gain {} {} for {} turns", strength, kind.title, kPotionTurns);
    // The turns are the base number, without what the battle_master talent or the unlocked
    // duration change when the potion is drunk.
    return fmt::format("Drink to gain {} {} resist or throw at enemy to apply {} {} for {} turns",
                       kResistPerPotionLevel * level, NameOf(type), SaturatingMultiply(kThrownPerPotionLevel, strength),
                       kind.thrown, kPotionTurns);
}

std::string GetPotionSprite(PotionTypes type) {
    // There is no sprite name for none, so it borrows that of the first real kind.
    return fmt::format("potions/{}", NameOf(type == PotionTypes::none ? kPotionKinds.front() : type));
}

std::string GetEnchantScrollSprite(EnchantmentTypes type) {
    // Types without a scroll row likewise fall back to the sprite of the first normal enchantment.
    return fmt::format("scrolls/{}", NameOf(FindScroll(type) ? type : kNormalEnchantmentTypes.front()));
}

}  // namespace ninefold
