#pragma once

#include "platform/Scheduler.h"

namespace ninefold {

class CombatController;
class Enemy;

// From a swing or a shot to its hit.
inline constexpr Duration kSwingTime = 200ms;

// One attack with the main-hand weapon. At least one enemy must live.
void SwingWeapon(CombatController& combat);

// Steps that talents share with it.
void SharpArrowsProc(CombatController& combat, Enemy* enemy);
void ApplyComboPoint(CombatController& combat);
void RemovePyromancerBuff(CombatController& combat);

}  // namespace ninefold
