#pragma once

#include "model/Source.h"
#include "platform/Routine.h"

namespace ninefold {

class CombatController;
class Enemy;

// Triggered effects that deal damage or spread. The routines act on whoever lives when their wait is over.

Routine FrostOrbProc(CombatController& combat, const Enemy& hit);
Routine ShadowBurnProc(CombatController& combat, const Enemy& killed);
Routine UAProc(CombatController& combat, const Enemy& killed);
void ThermalShockProc(CombatController& combat, Enemy& enemy);
void LessDamageTalismanTrigger(CombatController& combat, int damage, const Enemy& hit, const Source& talisman);
void FireballProc(CombatController& combat, int chance, int weaponPercent);

// These do nothing unless the hero has their talent or enchantment.
Routine ShadowRevengeProc(CombatController& combat);
void FightAgainstDarknessProc(CombatController& combat);
void DivineFlashProc(CombatController& combat);
void ShatteredSoulProc(CombatController& combat);
void ApplyHarvesterEffect(CombatController& combat, int healed);

}  // namespace ninefold
