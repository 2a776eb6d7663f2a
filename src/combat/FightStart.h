#pragma once

#include "model/RoomTypes.h"

namespace ninefold {

class CombatController;

// Readies the hero, brings in the enemies, applies the opening effects and gives the hero the turn.
void StartFight(CombatController& combat, RoomTypes roomType);

}  // namespace ninefold
