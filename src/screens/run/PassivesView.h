/*
 * Declares the one call that draws the passives dialog and handles its taps.
 */
#pragma once

#include "gui/Gui.h"

namespace ninefold {

class PassivePanel;
class RunEffects;
struct RunContext;

// RunPanels::Passives
void DrawPassivePanel(Gui& gui, PassivePanel& panel, const RunEffects& effects, const RunContext& run);

}  // namespace ninefold
