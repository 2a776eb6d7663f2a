#pragma once

#include "gui/Gui.h"

namespace ninefold {

class LevelUpWindow;

// RunPanels::LevelUp
void DrawLevelUpWindow(Gui& gui, LevelUpWindow& window);

}  // namespace ninefold
