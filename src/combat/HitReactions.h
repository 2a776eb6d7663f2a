#pragma once

#include "combat/Attack.h"

namespace ninefold {

class Enemy;

// What an enemy's attack on the hero sets off.

void ApplyOnPlayerDodgedEffects(CombatController& combat);
void ActivateTrap(CombatController& combat, Enemy& attacker);
// `reflected` is what the hero's thorns sent back.
void ApplyOnPlayerDamagedEffects(CombatController& combat, Enemy& attacker, const Attack& attack, int reflected);

// After a heal: ends the buffs that hits granted at low health.
void GiveUpLowHealthBuffs(CombatController& combat);

}  // namespace ninefold
