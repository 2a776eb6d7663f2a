/*
 * Shows a talisman either as a compact slot with a thin progress bar or as a full card in a
 * dialog. Both take the bar's length from ProgressShare, so they agree on how near the next level
 * is. Nothing is changed here: the slot hands its touch back, and the dialog tells whether it was
 * closed.
 */
#include "screens/TalismanCard.h"

#include <algorithm>

#include "screens/Captioned.h"

namespace ninefold {
namespace {

constexpr Color kTalismanLight{0xb98ce8};

// 15 of 20 gives 0.75. Progress beyond the goal is held at 1, so that a bar never outgrows its
// track.
float ProgressShare(const Talisman& talisman) {
    return std::min(static_cast<float>(talisman.Progress) / static_cast<float>(talisman.NextLevelProgress()), 1.0f);
}

void DrawTalismanCard(Gui& gui, Rect rect, const Talisman& talisman) {
    Rect footer = rect.CutBottom(56, theme::kGap);
    const Rect picture = DrawCaptioned(gui, rect, 210, {.title = talisman.Name, .text = talisman.Description()});
    gui.Light(picture.Inset(-20), kTalismanLight.Faded(0.4f));
    gui.Sprite(picture, talisman.sprite);

    gui.Text(footer.CutLeft(picture.w, 24), "Level " + std::to_string(talisman.Level),
             {.size = 38, .font = Font::Bold, .align = Align::Center});
    const std::string progress = std::to_string(talisman.Progress) + "/" + std::to_string(talisman.NextLevelProgress());
    gui.Bar("talisman.progress." + talisman.Name, footer.Inset(0, 6), ProgressShare(talisman),
            {.color = theme::kExperience, .label = progress});
}

}  // namespace

Touch TalismanSlot(Gui& gui, std::string_view name, const Rect& rect, const Talisman* talisman, SlotOptions options) {
    // An empty slot keeps the caller's options as they are and gets no progress track.
    if (!talisman) return gui.Slot(name, rect, options);
    const std::string level = std::to_string(talisman->Level);
    options.sprite = talisman->sprite;
    options.color = kTalismanLight;
    options.mark = level;
    const Touch touch = gui.Slot(name, rect, options);

    // Drawn after the slot, so that the track lies over the picture. At 5 of 20 a track 100 wide
    // is filled for 25.
    const Rect track = rect.Inset(18, 10).BottomPart(9);
    gui.Fill(track.Inset(-2), theme::kInk, 6);
    gui.Fill(track.LeftPart(track.w * ProgressShare(*talisman)), theme::kExperience, 4);
    return touch;
}

bool DrawTalismanDialog(Gui& gui, const Talisman& talisman) {
    const DialogView dialog = gui.Dialog("talisman", {.title = "Talisman", .width = 940, .height = 540});
    DrawTalismanCard(gui, dialog.body, talisman);
    return dialog.closed;
}

}  // namespace ninefold
