#pragma once

#include "gui/Gui.h"

namespace ninefold {

class TalentBar;
struct RunContext;

// The slots "talent.0", "talent.1"... over the selected talent's description. It fills `rect`, which should be
// about 1024 wide and at least 540 high, to its edges.
void DrawTalentBar(Gui& gui, Rect rect, TalentBar& bar, const RunContext& run);

}  // namespace ninefold
