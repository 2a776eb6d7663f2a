#pragma once

#include "gui/Gui.h"
#include "state/services/Leaderboard.h"

namespace ninefold {

// A leaderboard entry on one line: rank, name, class and score. Without an entry, the rank alone.
void DrawEntryRow(Gui& gui, Rect row, int rank, const LeaderboardEntry* entry);

}  // namespace ninefold
