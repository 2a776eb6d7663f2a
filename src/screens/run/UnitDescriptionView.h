#pragma once

#include "gui/Gui.h"

namespace ninefold {

// Declares the drawing of a unit's description; a reference needs only this forward declaration.
class UnitDescription;

// RunPanels::UnitDescription
void DrawUnitDescription(Gui& gui, UnitDescription& description);

}  // namespace ninefold
