#pragma once

#include "gui/Gui.h"
#include "model/Talent.h"

namespace ninefold {

// A talent's glyph on the colour of its tree.
void DrawTalentTile(Gui& gui, const Rect& rect, const TalentBase& talent, bool dimmed = false);

// The same as a slot that can be tapped. The sprite and the colour of `options` are filled in.
Touch TalentSlot(Gui& gui, std::string_view name, const Rect& rect, const TalentBase& talent, SlotOptions options = {});

// One pip for each rank, lit up to the rank index, along the top edge of a tile or a slot.
void DrawRankPips(Gui& gui, const Rect& tile, int rank);

// A dialog that describes the talent of an augmentation. True when it was closed.
bool DrawAugmentationDialog(Gui& gui, const TalentBase& talent);

}  // namespace ninefold
