/*
 * Turns items and database entries into the texts a panel shows. The name and main stat are
 * computed on the spot, so they follow upgrades and active curses, while the enchantment lines are
 * copied from the item's stored texts and are only as fresh as its last UpdateItemStats. That
 * method in turn formats its lines with SetStatText.
 */
#include "model/ItemTexts.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/Text.h"

namespace ninefold {
namespace {

// Decides only how a value is written; a type missing from this list is shown as a flat number.
bool IsPercentage(EnchantmentTypes type) {
    using enum EnchantmentTypes;
    static constexpr std::array kTypes = {
        Critical_Chance, lifesteal,       fire_damage,  shadow_damage,      critical_damage,     healing,
        poison_resist,   fire_resist,     ice_resist,   elite_damage,       ice_damage,          holy_damage,
        poison_damage,   piercing_damage, thorns,       cooldown_reduction, mana_cost_reduction, shadow_resist,
        holy_resist,     holy_damage_pct, strength_pct, dexterity_pct,      intellect_pct};
    return std::ranges::find(kTypes, type) != kTypes.end();
}

std::string KindText(const Item& item) {
    if (item.IsConsumable()) return {};
    return std::string(item.Type == ItemType::MainHand ? NameOf(item.WeapType) : NameOf(item.Type));
}

std::string MainStatText(const Item& item, int activeCurses) {
    const int damageMin = item.BaseDamageMin(activeCurses);
    if (item.Type == ItemType::MainHand)
        return fmt::format("{} - {} Damage", damageMin, item.BaseDamageMax(activeCurses));
    // An off hand with both armour and damage shows its armour. One with damage alone shows the
    // minimum, not a range.
    const bool offhand = item.Type == ItemType::Offhand;
    if (item.Type == ItemType::Armor || (offhand && item.BaseArmor() > 0))
        return fmt::format("{} Armor", item.BaseArmor());
    if (offhand && damageMin > 0) return fmt::format("{} Damage", damageMin);
    return {};
}

}  // namespace

std::string SetStatText(float value, EnchantmentTypes type) {
    // The "pct" in names such as strength_pct is removed because the percent sign already says it.
    if (IsPercentage(type)) return fmt::format("+{}% {}\n", Decimal(value), Replaced(ShownName(type), "pct", ""));
    // A value of 0 leaves the number out, as for earthroot and primal, whose table rows are all
    // zeros.
    return fmt::format("+{} {}\n", value == 0 ? "" : Decimal(value), ShownName(type));
}

ItemTexts DescribeItem(const Item& item, int activeCurses) {
    return {
        .Name = item.Name(),
        .Tier = fmt::format("tier {}", NameOf(item.Tier)),
        .Kind = KindText(item),
        .Speed = std::string(item.Type == ItemType::MainHand ? NameOf(item.Speed) : ""),
        .MainStat = MainStatText(item, activeCurses),
        .SecStat1 = WithBlanks(item.DescriptionBase),
        .SecStat2 = WithBlanks(item.Description),
        .AdditionalInfo = WithBlanks(item.AdditionalInfo),
    };
}

// Goes through a temporary item without rolls or upgrades, so both kinds of entry share one
// layout. With no rolls the first stat text would be blank, which leaves room for the entry's own
// description.
ItemTexts DescribeItem(const ItemBase& base) {
    ItemTexts texts = DescribeItem(Item::Equipable(base, {}, {}, 0, SpecialItemTypes::None), 0);
    texts.SecStat1 = WithBlanks(base.Description);
    return texts;
}

}  // namespace ninefold
