#pragma once

#include "combat/Attack.h"
#include "platform/Scheduler.h"

namespace ninefold {

// A hit that one unit makes on another: dodge, armour, shields, life steal, thorns, traps and all that they set off.
// The target's debuffs raise the damage of the attack itself. A missing or dead target is skipped.
void DamageUnit(CombatController& combat, Unit* target, Unit& attacker, Attack& attack);
// Damage that only meets resists: ticks, thorns and the like.
void DamageUnit(CombatController& combat, Unit* target, Attack& attack);

// The two forms for an attack that is used once, the first with the hero as attacker.
void HitByHero(CombatController& combat, Unit* target, Attack attack);
void HitPlainly(CombatController& combat, Unit* target, Attack attack);

// The attacker may be null. The hero cannot swing again until a delayed hit has landed.
Routine DamageUnitWithDelay(CombatController& combat, Duration time, Attack attack, Unit* attacker, Unit& target);

}  // namespace ninefold
