/*
 * Turns the armour, enchantments and augmentation of an item into modifiers and a talent for the
 * player, and takes them off again. Each modifier is tagged with the item as its source, and
 * RemoveItemEffects finds them by that tag, so both calls need the same ItemPtr. One table links
 * enchantment types to stats and serves both directions.
 */
#include "inventory/EquipmentEffects.h"

#include <algorithm>

#include "combat/Player.h"
#include "model/HeroState.h"
#include "progression/Talents.h"

namespace ninefold {
namespace {

struct StatEnchantment {
    EnchantmentTypes type;
    // A pointer to member, so that a constant row can name a stat before there is a player to read
    // it from.
    UnitStat Unit::*stat;
    StatModType kind = StatModType::Flat;
};

// Every other type is a triggered effect, which combat reads from the worn items.
constexpr auto kStatEnchantments = [] {
    using enum EnchantmentTypes;
    return std::to_array<StatEnchantment>({
        {Strength, &Unit::Strength},
        {Dexterity, &Unit::Dexterity},
        {Intellect, &Unit::Intellect},
        {Critical_Chance, &Unit::BaseCriticalChance},
        {health, &Unit::BaseMaxHealth},
        {mana, &Unit::BaseMaxMana},
        {ability_power, &Unit::BaseAbilityPower},
        {lifesteal, &Unit::LifeSteal},
        {mana_regen, &Unit::BaseManaRegen},
        {fire_damage, &Unit::FireDamage},
        {shadow_damage, &Unit::ShadowDamage},
        {critical_damage, &Unit::BaseCriticalDamage},
        {healing, &Unit::BaseHealingPower},
        {poison_resist, &Unit::PoisonResistBase},
        {fire_resist, &Unit::FireResistBase},
        {ice_resist, &Unit::IceResistBase},
        {ice_damage, &Unit::IceDamage},
        {holy_damage, &Unit::HolyDamage},
        {poison_damage, &Unit::PoisonDamage},
        {piercing_damage, &Unit::PiercingDamage},
        {thorns, &Unit::BaseThorns},
        {health_per_kill, &Unit::HealthPerKill},
        {mana_per_kill, &Unit::ManaPerKill},
        {cooldown_reduction, &Unit::CooldownReductionBase},
        {mana_cost_reduction, &Unit::ManaCostReduction},
        {shadow_resist, &Unit::ShadowResistBase},
        {holy_resist, &Unit::HolyResistBase},
        {holy_damage_pct, &Unit::HolyDamage, StatModType::PercentAdd},
        {strength_pct, &Unit::Strength, StatModType::PercentAdd},
        {dexterity_pct, &Unit::Dexterity, StatModType::PercentAdd},
        {intellect_pct, &Unit::Intellect, StatModType::PercentAdd},
    });
}();

}  // namespace

void ApplyItemEffects(const ItemPtr& item, const RunContext& run, Talents& talents) {
    if (const int armor = item->BaseArmor(); armor > 0) {
        run.player.BaseArmor.AddModifier({static_cast<float>(armor), StatModType::Flat, item});
    }
    // All three lists count alike; the same type in two of them adds two modifiers.
    for (const auto* list : {&item->Enchantments, &item->baseRandomEnchantments, &item->baseEnchantments}) {
        for (const Enchantment& enchantment : *list) {
            const auto row = std::ranges::find(kStatEnchantments, enchantment.Type, &StatEnchantment::type);
            if (row == kStatEnchantments.end()) continue;
            // A percent row takes the bonus as a fraction: 5 is added as 0.05, while a flat 5
            // stays 5.
            const float bonus = item->StatBonus(enchantment);
            (run.player.*row->stat)
                .AddModifier({row->kind == StatModType::Flat ? bonus : bonus / 100, row->kind, item});
        }
    }
    if (item->Augmentation) talents.AddAugmentTalent(item->Augmentation->talentName);
}

void RemoveItemEffects(const ItemPtr& item, const RunContext& run, Talents& talents) {
    const Source source = item;
    run.player.BaseArmor.RemoveAllModifiersFromSource(source);
    // Clears each stat in the table without looking at the item's enchantments, so modifiers go
    // even if those have changed since they were applied.
    for (const StatEnchantment& row : kStatEnchantments) (run.player.*row.stat).RemoveAllModifiersFromSource(source);

    const auto alsoCarriesIt = [&](const ItemPtr& other) {
        // Leaving out the item itself makes the answer the same whether or not it is still in
        // hero.worn.
        return other && other != item && other->Augmentation == item->Augmentation;
    };
    // The talent stays while another worn item has an equal augmentation.
    if (item->Augmentation && std::ranges::none_of(run.hero.worn, alsoCarriesIt)) {
        talents.RemoveAugmentTalent(item->Augmentation->talentName);
    }
}

}  // namespace ninefold
