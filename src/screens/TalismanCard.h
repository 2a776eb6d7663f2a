#pragma once

#include "gui/Gui.h"
#include "model/Talisman.h"

namespace ninefold {

// A talisman with its level and progress; null is an empty slot. The sprite and mark of `options` are filled in.
Touch TalismanSlot(Gui& gui, std::string_view name, const Rect& rect, const Talisman* talisman,
                   SlotOptions options = {});

// Its picture, name, effect, level and progress in the dialog "talisman". True when it was closed.
bool DrawTalismanDialog(Gui& gui, const Talisman& talisman);

}  // namespace ninefold
