/*
 * Draws a talent as a tile, as a tappable slot or in a dialog with its description. All three take
 * the glyph from the talent and the colour from its tree, and the tile marks an ultimate with a
 * gold edge. Rank pips are a separate call, made after the tile so that they lie on top.
 */
#include "screens/TalentTile.h"

#include "model/Palette.h"
#include "progression/TalentTexts.h"
#include "screens/Captioned.h"

namespace ninefold {

void DrawTalentTile(Gui& gui, const Rect& rect, const TalentBase& talent, bool dimmed) {
    gui.Tile(
        rect, talent.Sprite,
        {.color = TreeColor(talent.talentType), .edge = talent.Ultimate ? theme::kGold : Color(), .dimmed = dimmed});
}

Touch TalentSlot(Gui& gui, std::string_view name, const Rect& rect, const TalentBase& talent, SlotOptions options) {
    options.sprite = talent.Sprite;
    options.color = TreeColor(talent.talentType);
    return gui.Slot(name, rect, options);
}

// Ranks count from 0, so rank 1 lights two pips. The offset pip - 1 gives -21, 0 and 21, which is
// centred for three pips; another kMaxTalentLevel needs another offset.
void DrawRankPips(Gui& gui, const Rect& tile, int rank) {
    for (int pip = 0; pip <= kMaxTalentLevel; ++pip) {
        const Vec2 at{tile.Center().x + 21 * static_cast<float>(pip - 1), tile.y + 10};
        gui.Circle(at, 10, pip <= rank ? theme::kGold : theme::kRim, theme::kInk);
    }
}

bool DrawAugmentationDialog(Gui& gui, const TalentBase& talent) {
    const DialogView dialog = gui.Dialog("augmentation", {.title = "Augmentation", .width = 940, .height = 520});
    const Rect tile =
        DrawCaptioned(gui, dialog.body, 190, {.title = talent.Name, .text = DescribeAtRank(talent, kMaxTalentLevel)});
    DrawTalentTile(gui, tile, talent);
    DrawRankPips(gui, tile, kMaxTalentLevel);
    return dialog.closed;
}

}  // namespace ninefold
