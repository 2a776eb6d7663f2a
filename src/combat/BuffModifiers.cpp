/*
 * Translates a buff's type and value into modifiers on its carrier's stats. One walk,
 * ForEachModifier, names the stats concerned: first the rows of a table for effects proportional
 * to the value, then a switch for those that need more. Adding and removing both use this walk
 * with different visitors. A buff's type must therefore stay the same while it is attached, or
 * removal would visit the wrong stats.
 */
#include "combat/BuffModifiers.h"

#include "combat/Unit.h"

namespace ninefold {
namespace {

using enum BuffType;

// One stat that a type changes in proportion to its value. A type may have several rows, and each
// applies.
struct Scaled {
    BuffType type;
    UnitStat Unit::*stat;
    float factor = 1;  // of the buff's value
};

// With a value of 5, spirit_of_the_forest adds 5 to mana regeneration and 20 to critical chance,
// and curse_of_elements takes 5 from each of its three resists.
constexpr Scaled kScaledModifiers[] = {
    {STR, &Unit::Strength},
    {DEX, &Unit::Dexterity},
    {INT, &Unit::Intellect},
    {damage, &Unit::BonusDamage},
    {potion_enrage, &Unit::BonusDamage},
    {armor, &Unit::BaseArmor},
    {critical_hit, &Unit::BaseCriticalChance},
    {dodge, &Unit::BaseDodgeChance},
    {extra_turn, &Unit::BaseExtraTurnChance},
    {ability_power, &Unit::BaseAbilityPower},
    {thorns, &Unit::BaseThorns},
    {reduce_armor, &Unit::BaseArmor, -1},
    {fire_resist, &Unit::FireResistBase},
    {ice_resist, &Unit::IceResistBase},
    {poison_resist, &Unit::PoisonResistBase},
    {holy_resist, &Unit::HolyResistBase},
    {shadow_resist, &Unit::ShadowResistBase},
    {curse_of_shadow, &Unit::ShadowResistBase, -1},
    {curse_of_elements, &Unit::FireResistBase, -1},
    {curse_of_elements, &Unit::IceResistBase, -1},
    {curse_of_elements, &Unit::PoisonResistBase, -1},
    {lifesteal, &Unit::LifeSteal},
    {crit_damage, &Unit::BaseCriticalDamage},
    {mana_regen, &Unit::BaseManaRegen},
    {health, &Unit::BaseMaxHealth},
    {final_showdown, &Unit::Dexterity},
    {spirit_of_the_forest, &Unit::BaseManaRegen},
    {spirit_of_the_forest, &Unit::BaseCriticalChance, 4},
    {adrenaline_rush, &Unit::BaseManaRegen},
    {adrenaline_rush, &Unit::BaseCriticalDamage, 5},
    {anchor_form, &Unit::ManaCostReduction},
    {shadowform, &Unit::ShadowDamage},
    {fire_damage, &Unit::FireDamage},
    {cooldown_reduction, &Unit::CooldownReductionBase, -1},  // deliberately subtracts: its values are negative
};

constexpr float kAdrenalineCooldownReduction = 40;
// A fraction, like the percentage that vulnerability passes, not a number out of 100.
constexpr float kFatigue = -0.5f;

// Calls visit(stat, amount, kind) for each modifier, so that adding and removing cannot disagree.
void ForEachModifier(Unit& unit, const Buff& buff, auto visit) {
    const auto value = static_cast<float>(buff.Value);
    // Goes through the whole table without stopping at a match, because later rows may have the
    // same type.
    for (const Scaled& row : kScaledModifiers) {
        if (row.type == buff.Type) visit(unit.*row.stat, row.factor * value, buff.StatMod);
    }
    const auto everyResist = [&](float amount) {
        for (const DamageAttributes attribute : EnumValues<DamageAttributes>) {
            if (attribute != DamageAttributes::None) visit(unit.ResistBase(attribute), amount, buff.StatMod);
        }
    };
    // Comes on top of the table: final_showdown, adrenaline_rush and anchor_form have rows there
    // as well.
    switch (buff.Type) {
        // The amount is the strength at the moment the buff is added, and later changes in
        // strength do not alter it.
        case final_showdown: visit(unit.Strength, unit.Strength.Value(), buff.StatMod); break;
        case adrenaline_rush: visit(unit.CooldownReductionBase, kAdrenalineCooldownReduction, buff.StatMod); break;
        case anchor_form:
            visit(unit.BaseAbilityPower, static_cast<float>(buff.ExtraValues[0]), buff.StatMod);
            everyResist(static_cast<float>(buff.ExtraValues[1]));
            break;
        case vulnerability:
            // A value of 20 becomes -0.2 on armor as a percentage, but -20 on each resist in the
            // buff's own kind.
            visit(unit.BaseArmor, -value / 100, StatModType::PercentAdd);
            everyResist(-value);
            break;
        case fatigue:
            for (UnitStat* stat : {&unit.Strength, &unit.Dexterity, &unit.Intellect})
                visit(*stat, kFatigue, StatModType::PercentMult);
            break;
        default: break;
    }
}

}  // namespace

void AddBuffModifiers(Unit& carrier, const BuffPtr& buff) {
    ForEachModifier(carrier, *buff, [&](UnitStat& stat, float amount, StatModType kind) {
        stat.AddModifier({amount, kind, buff});
    });
}

void RemoveBuffModifiers(Unit& carrier, const BuffPtr& buff) {
    // Ignores the amounts and removes by source. Final_showdown depends on this, since its amount
    // would be worked out anew from a strength that may have changed.
    ForEachModifier(carrier, *buff,
                    [&](UnitStat& stat, float, StatModType) { stat.RemoveAllModifiersFromSource(buff); });
}

}  // namespace ninefold
