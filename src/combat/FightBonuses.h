#pragma once

namespace ninefold {

class CombatController;

// Bonuses that build up during a fight and do not outlast it.

void LendWarGlaiveBonus(CombatController& combat);
void TakeBackWarGlaiveBonus(CombatController& combat);
// When a single enemy stands.
void ApplyFocus(CombatController& combat);
// For each curse that the hero casts.
void ApplyShadowEmbraceBonus(CombatController& combat);
void EndFightLongBuffs(CombatController& combat);

}  // namespace ninefold
