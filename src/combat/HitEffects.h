#pragma once

#include "combat/Attack.h"

namespace ninefold {

class Enemy;

// What a hit on an enemy sets off, in the order of the steps. A null target is the hero's hit on the hero.

// Before the damage is worked out.
void ApplyOnEnemyDamagedEffects(CombatController& combat, Enemy* target, const Attack& attack);
// The necklace and the talismans. Gives the damage with the necklace's bonus.
int ApplyJewelleryEffects(CombatController& combat, Enemy& target, const Attack& attack, int damage);
// After the damage.
void ApplyOnHitTalents(CombatController& combat, Enemy* target, const Attack& attack);
void ApplyKillingBlowEffects(CombatController& combat, Enemy& target, const Attack& attack);

}  // namespace ninefold
