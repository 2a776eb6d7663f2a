/*
 * Applies what a unit's buffs and regeneration do to it as its turn begins. Regeneration comes
 * first, then the damage over time in a fixed order, then the healing beam and exhaustion. Damage
 * from a buff with a caster is rolled as that caster's attack; without one the stored amount is
 * used as it is.
 */
#include "combat/TurnStart.h"

#include "combat/CombatController.h"
#include "combat/DamagePipeline.h"
#include "model/Numbers.h"

namespace ninefold {
namespace {

// Gives the damage as the carrier's debuffs raised it, before its resists.
// The ticks after a lethal one are deliberately still rolled, and a drain still heals its caster.
int Tick(CombatController& combat, Unit& carrier, const Buff& buff, int damage, DamageAttributes attribute,
         const AttackTerms& terms = {}) {
    Attack attack =
        buff.Caster ? RollAttack(combat, *buff.Caster, damage, attribute, terms) : Attack{damage, attribute};
    DamageUnit(combat, &carrier, attack);
    return attack.Damage;
}

void TickFirst(CombatController& combat, Unit& carrier, BuffType type, DamageAttributes attribute) {
    // Only the first buff of the type ticks, however many the unit carries.
    if (const BuffPtr buff = carrier.FindBuff(type)) Tick(combat, carrier, *buff, buff->Value, attribute);
}

void TickBleed(CombatController& combat, Unit& carrier) {
    const BuffPtr bleed = carrier.FindBuff(BuffType::bleed);
    if (!bleed) return;
    // Value 2 with 3 charges takes 6 percent of maximum health, so a bleed hurts as much on a
    // wounded unit as on a healthy one.
    const int damage = PercentOf(carrier.MaxHealth(), SaturatingMultiply(bleed->Value, bleed->Charges));
    // A chance of 0 keeps a bleed from being a critical hit.
    Tick(combat, carrier, *bleed, damage, DamageAttributes::Physical, {.overrideCritChance = 0});
}

void TickEveryDrain(CombatController& combat, Unit& carrier) {
    if (!carrier.HasBuff(BuffType::drain_life)) return;
    // Iterates over a copy, since damage and healing may change the carrier's buffs and invalidate
    // the iterators.
    for (const BuffPtr& buff : std::vector(carrier.buffs)) {
        if (buff->Type != BuffType::drain_life) continue;
        // Unlike the other types, each drain ticks, so several casters can drain one unit and each
        // is healed for its own.
        const int drained = Tick(combat, carrier, *buff, buff->Value, DamageAttributes::Shadow);
        if (buff->Caster) combat.HealUnit(*buff->Caster, drained);
    }
}

}  // namespace

void OnTurnBegin(CombatController& combat, Unit& unit) {
    unit.ExtraTurnUsed = false;
    // A unit already at 0 health must not be brought back by regeneration.
    if (unit.CurrentHealth() > 0) combat.HealUnit(unit, unit.HealthRegen(), false);
    TickBleed(combat, unit);
    TickFirst(combat, unit, BuffType::burn, DamageAttributes::Fire);
    TickEveryDrain(combat, unit);
    TickFirst(combat, unit, BuffType::curse_of_agony, DamageAttributes::Shadow);
    TickFirst(combat, unit, BuffType::unstable_affliction, DamageAttributes::Shadow);
    TickFirst(combat, unit, BuffType::poison, DamageAttributes::Poison);
    if (const BuffPtr beam = unit.FindBuff(BuffType::healing_beam)) combat.HealUnit(unit, beam->Value);
    // The loss is a share of maximum health, and TurnLoop::AddFatigue raises the value with each
    // turn past its limit.
    if (const BuffPtr exhaust = unit.FindBuff(BuffType::exhaust))
        HitPlainly(combat, &unit, {.Damage = ShareOf(unit.MaxHealth(), exhaust->Value)});
}

}  // namespace ninefold
