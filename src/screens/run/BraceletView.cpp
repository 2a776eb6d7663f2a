#include "screens/run/BraceletView.h"

#include "gui/Tween.h"
#include "inventory/BraceletController.h"
#include "model/Palette.h"
#include "screens/TalismanCard.h"

namespace ninefold {
namespace {

constexpr float kRingHeight = 860;
constexpr float kRingRadius = 345;
constexpr float kRingSlotSize = 146;
// The drawing's ring has a radius of 180 in a square of 480.
constexpr float kDrawingSize = kRingRadius * 480 / 180;
constexpr int kCarriedColumns = 5;
constexpr float kCarriedHeight = 440;

Rect RingSlot(const Rect& ring, int slot) {
    const float degrees = -90 + 360.0F * static_cast<float>(slot) / kEquippedTalismanSlots;
    return Rect::Around(ring.Center() + Vec2::Polar(degrees, kRingRadius), kRingSlotSize, kRingSlotSize);
}

void DrawRing(Gui& gui, const Rect& ring, const BraceletController& bracelet) {
    const float strength = std::min(0.15F + 0.06F * static_cast<float>(bracelet.Level()), 0.6F);
    const Color light = TierColor(bracelet.Level());
    gui.Light(ring.Square(), light.Faded(strength * (0.85F + 0.15F * tween::Wave(gui.Time(), 3))));
    gui.Sprite(ring.Centered(kDrawingSize, kDrawingSize), bracelet.Icon());

    Rect middle = ring.Centered(420, 270);
    gui.Text(middle.CutTop(140), bracelet.Name(),
             {.size = 52, .color = light, .font = Font::Title, .align = Align::Center, .outline = true});
    gui.Text(middle,
             bracelet.IsFrozen() ? "Talismans cannot be moved during a fight."
                                 : "Drag a talisman onto the bracelet to wear it.",
             {.size = 30, .align = Align::Center, .outline = true});
}

void DrawSlot(Gui& gui, const Rect& rect, int slot, BraceletController& bracelet) {
    const bool locked = bracelet.IsLocked(slot);
    const Touch touch = TalismanSlot(gui, "bracelet.slot." + std::to_string(slot), rect, bracelet.TalismanAt(slot),
                                     {.enabled = !locked,
                                      .placeholder = locked ? "glyph/padlock" : "",
                                      .drag = bracelet.CanDrag(slot) ? std::optional(slot) : std::nullopt});
    if (touch.dropped) bracelet.Move(*touch.dropped, slot);
    if (touch.tapped) bracelet.ShowTalismanInfo(slot);
}

}  // namespace

void DrawBraceletPanel(Gui& gui, BraceletController& bracelet) {
    const DialogView dialog = gui.Dialog(
        "bracelet", {.title = "Bracelet", .height = DialogHeight(kRingHeight + theme::kMargin + kCarriedHeight)});
    Rect body = dialog.body;
    const Rect ring = body.CutTop(kRingHeight);
    DrawRing(gui, ring, bracelet);
    for (int slot = 0; slot < kEquippedTalismanSlots; ++slot) DrawSlot(gui, RingSlot(ring, slot), slot, bracelet);

    gui.Divider(body.CutTop(theme::kMargin));
    const Rect carried = body.Centered(740, kCarriedHeight);
    for (int index = 0; index < kCarriedTalismanSlots; ++index) {
        DrawSlot(gui, carried.SquareCell(index, kCarriedColumns, 10), kEquippedTalismanSlots + index, bracelet);
    }
    if (dialog.closed) bracelet.CloseBraceletPanel();
}

void DrawTalismanInfo(Gui& gui, BraceletController& bracelet) {
    if (DrawTalismanDialog(gui, bracelet.ShownTalisman())) bracelet.CloseTalismanInfo();
}

}  // namespace ninefold
