/*
 * Builds equipment from database entries and works out its name, damage, armour and enchantment
 * values. Upgrades and special types leave the stored base numbers alone: the bonuses are added
 * each time a value is asked for. The three description texts are stored instead, so they go stale
 * after a change to enchantments, upgrade level or special type until UpdateItemStats runs.
 */
#include "model/Item.h"

#include <algorithm>
#include <span>

#include "model/GameEvents.h"
#include "model/ItemTexts.h"
#include "model/Numbers.h"
#include "model/Palette.h"
#include "model/Text.h"

namespace ninefold {
namespace {

// Both tables follow the order of their enumerations, so a bow gains 4 damage a step and heavy
// armour 3 armour.
constexpr EnumArray<WeaponTypes, int> WeaponDamagePerUpgradeLevel{{2, 4, 3, 1, 2, 0}};
constexpr EnumArray<ArmorTypes, int> ArmorPerUpgradeLevel{{0, 3, 2, 1}};
constexpr int kSpecialUpgradeSteps = 3;
constexpr int kSpecialEnchantmentLevels = 2;
constexpr int kDamagePerCurse = 10;

// Any special type, primal included, counts as three more upgrades: an ancient sword at +2 has 5
// steps, worth 10 damage.
int UpgradeSteps(const Item& item) {
    return item.UpgradeLevel + (item.SpecialType == SpecialItemTypes::None ? 0 : kSpecialUpgradeSteps);
}

// Curses add 10 damage each, but only with curseeater among the fixed enchantments; a rolled one
// would not count.
int DamageBonus(const Item& item, int activeCurses) {
    const int fromCurses =
        activeCurses > 0 && item.HasEnchantment(EnchantmentTypes::curseeater) ? kDamagePerCurse * activeCurses : 0;
    return fromCurses + WeaponDamagePerUpgradeLevel[item.WeapType] * UpgradeSteps(item);
}

std::string StatLines(const Item& item, std::span<const Enchantment> enchantments) {
    std::string lines;
    for (const Enchantment& enchantment : enchantments)
        lines += SetStatText(item.StatBonus(enchantment), enchantment.Type);
    return lines;
}

}  // namespace

// The first attribute value means armour or minimum damage depending on the base attribute; for
// the other attributes both stay 0. Fields not named here keep their defaults, so the item starts
// at upgrade level 0 with no special type and no texts.
Item Item::Equipable(const ItemBase& base) {
    const bool dealsDamage = base.BaseAttribute == BaseAttributes::Damage;
    return {
        .ID = base.ID,
        .name = base.Name,
        .baseArmor = base.BaseAttribute == BaseAttributes::Armor ? base.BaseAttributeValue1 : 0,
        .baseDamageMin = dealsDamage ? base.BaseAttributeValue1 : 0,
        .baseDamageMax = dealsDamage ? base.BaseAttributeValue2 : 0,
        .Speed = base.Speed,
        .SpecialDescription = base.SpecialDescription,
        .SpriteCategory = base.SpriteCategory,
        .Sprite = base.Sprite,
        .OnPlayerSprite = base.OnPlayerSprite,
        .Type = base.Type,
        .WeapType = base.WeapType,
        .ArmorType = base.ArmorType,
        .Tier = base.Tier,
        .OffhandType = base.OffhandType,
        .BaseRandomEnchantments = base.BaseRandomEnchants,
        .baseEnchantsTypes = base.BaseEnchants,
        .baseEnchantsLevels = base.BaseEnchantLevels,
        .ParticleSys = base.particleSystem,
        .VisualEffect = base.VisualEffect,
        .DamageAttribute = base.DamageAttribute,
    };
}

Item Item::Equipable(const ItemBase& base, std::vector<Enchantment> baseRandom, std::vector<Enchantment> random,
                     int upgradeLevel, SpecialItemTypes specialType) {
    Item item = Equipable(base);
    item.baseRandomEnchantments = std::move(baseRandom);
    item.Enchantments = std::move(random);
    item.UpgradeLevel = upgradeLevel;
    item.SpecialType = specialType;
    // Needs a level for each fixed type, as the levels are read by the same index.
    for (std::size_t i = 0; i < base.BaseEnchants.size(); ++i) {
        item.baseEnchantments.push_back({base.BaseEnchantLevels[i], base.BaseEnchants[i]});
    }
    // Comes last because the texts depend on the enchantments, the upgrade level and the special
    // type set above.
    item.UpdateItemStats();
    return item;
}

// A primal item gets no prefix.
std::string Item::Name() const {
    std::string text;
    if (SpecialType == SpecialItemTypes::Cursed) text = Colored(kCursedColor, "cursed ");
    if (SpecialType == SpecialItemTypes::Ancient) text = Colored(kAncientColor, "ancient ");
    text += name;
    if (UpgradeLevel > 0) text.append(" +").append(std::to_string(UpgradeLevel));
    return text;
}

// Both ends of the range get the same bonus, so 5 to 9 with a bonus of 10 becomes 15 to 19.
int Item::BaseDamageMin(int activeCurses) const {
    return SaturatingAdd(baseDamageMin, DamageBonus(*this, activeCurses));
}

int Item::BaseDamageMax(int activeCurses) const {
    return SaturatingAdd(baseDamageMax, DamageBonus(*this, activeCurses));
}

int Item::BaseArmor() const {
    return SaturatingAdd(baseArmor, ArmorPerUpgradeLevel[ArmorType] * UpgradeSteps(*this));
}

// Primal items get no extra levels here, unlike in UpgradeSteps. A level 3 enchantment on an
// ancient item at +2 works at 3 + 2 + 2 = 7. The sum may pass 10, as StatLevel clamps it.
int Item::EffectiveLevel(const Enchantment& enchantment) const {
    const bool raised = SpecialType == SpecialItemTypes::Ancient || SpecialType == SpecialItemTypes::Cursed;
    return enchantment.Level + UpgradeLevel + (raised ? kSpecialEnchantmentLevels : 0);
}

float Item::StatBonus(const Enchantment& enchantment) const {
    return StatLevel(enchantment.Type, EffectiveLevel(enchantment));
}

// The pointer leads into the item's own list, so it must not be kept across a change to that list.
const Enchantment* Item::HasEnchantment(EnchantmentTypes type) const {
    const auto found = std::ranges::find(baseEnchantments, type, &Enchantment::Type);
    return found == baseEnchantments.end() ? nullptr : &*found;
}

// The level rises first, so the event carries the new total and the texts show the new values.
void Item::UpgradeItem(int levels, GameEvents& events) {
    UpgradeLevel += levels;
    events.AchievementValueUnlock.Emit(AchievementTypes::Plus10, UpgradeLevel);
    UpdateItemStats();
}

void Item::UpdateItemStats() {
    DescriptionBase = StatLines(*this, baseRandomEnchantments);
    Description = MysteryItem ? "Random Echants" : StatLines(*this, Enchantments);

    std::span<const Enchantment> listed = baseEnchantments;
    AdditionalInfo.clear();
    if (!SpecialDescription.empty()) {
        AdditionalInfo = SpecialDescription + "\n";
        // The special description already speaks for the first fixed enchantment, so its generated
        // line is dropped. The check matters because an empty span cannot be cut.
        if (!listed.empty()) listed = listed.subspan(1);
    }
    AdditionalInfo += StatLines(*this, listed);
}

}  // namespace ninefold
