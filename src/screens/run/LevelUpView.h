/*
 * Declares the drawing of the level-up dialog, which reports taps to its window.
 */
#pragma once

#include "gui/Gui.h"

namespace ninefold {

class LevelUpWindow;
struct RunContext;

// RunPanels::LevelUp
void DrawLevelUpWindow(Gui& gui, LevelUpWindow& window, const RunContext& run);

}  // namespace ninefold
