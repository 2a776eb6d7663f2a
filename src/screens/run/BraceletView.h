#pragma once

#include "gui/Gui.h"

namespace ninefold {

class BraceletController;

// RunPanels::Bracelet and TalismanInfo.
void DrawBraceletPanel(Gui& gui, BraceletController& bracelet);
void DrawTalismanInfo(Gui& gui, BraceletController& bracelet);

}  // namespace ninefold
