#pragma once

#include "gui/Gui.h"

namespace ninefold {

class BraceletController;

// The worn talismans, small, round a picture of the bracelet.
void DrawWornTalismans(Gui& gui, const Rect& picture, const BraceletController& bracelet);

// RunPanels::Bracelet and TalismanInfo.
void DrawBraceletPanel(Gui& gui, BraceletController& bracelet);
void DrawTalismanInfo(Gui& gui, BraceletController& bracelet);

}  // namespace ninefold
