#pragma once

#include "platform/Routine.h"

namespace ninefold {

class CombatController;

// Lets the last death be seen, then pays out the room and saves.
Routine ClearRoomAfterLastKill(CombatController& combat);

// Ends the run, unless soulkeeper may rescue the hero and does.
void EndRun(CombatController& combat, bool mayRescue);

}  // namespace ninefold
