#pragma once

#include "combat/Attack.h"

namespace ninefold {

// What the target makes of an attack's damage, in the order of the steps.

// The target's debuffs that raise the hit.
void ApplyPlayerDamageModifiers(const CombatController& combat, const Unit& target, Attack& attack);
// Leaves at least 1.
int ReduceDamageFromArmor(CombatController& combat, const Unit& target, const Unit& attacker, const Attack& attack);
int ReduceDamageFromResists(const Unit& target, const Attack& attack, int damage);
// For a hit on the hero.
int ReduceDamageFromTalents(const CombatController& combat, int damage);

}  // namespace ninefold
