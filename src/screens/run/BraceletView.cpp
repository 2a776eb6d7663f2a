/*
 * Draws the bracelet panel, the small ring of worn talismans for the bag's button, and the
 * talisman dialog. Worn and carried talismans share one numbering: the ring has the first
 * kEquippedTalismanSlots numbers and the carried grid goes on from there. DrawSlot therefore
 * serves both, and a drag between them is a single Move from one number to another. The controller
 * holds all state and decides what is locked, frozen or draggable.
 */
#include "screens/run/BraceletView.h"

#include "gui/Tween.h"
#include "inventory/BraceletController.h"
#include "model/Palette.h"
#include "screens/TalismanCard.h"

namespace ninefold {
namespace {

constexpr float kRingHeight = 860;
// Slot centres lie on this radius. With half a slot, 73, they reach 418 from the centre, within
// half of kRingHeight, 430.
constexpr float kRingRadius = 345;
constexpr float kRingSlotSize = 146;
// The drawing's ring has a radius of 180 in a square of 480.
constexpr float kDrawingSize = kRingRadius * 480 / 180;
constexpr float kHintHeight = 76;
constexpr int kCarriedColumns = 5;
// Three rows: five columns in a width of 740 with gaps of 10 give cells of 140, and 3 * 140 + 2 *
// 10 = 440.
constexpr float kCarriedHeight = 440;

// Slot 0 sits at -90 degrees and the rest follow at equal steps. The defaults fit the panel;
// DrawWornTalismans passes its own smaller measures.
Rect RingSlot(const Rect& ring, int slot, float radius = kRingRadius, float size = kRingSlotSize) {
    const float degrees = -90 + 360.0f * static_cast<float>(slot) / kEquippedTalismanSlots;
    return Rect::Around(ring.Center() + Vec2::Polar(degrees, radius), size, size);
}

void DrawRing(Gui& gui, const Rect& ring, const BraceletController& bracelet) {
    // The light grows with the level: 0.33 at level 3, and 0.6 from level 8 on.
    const float strength = std::min(0.15f + 0.06f * static_cast<float>(bracelet.Level()), 0.6f);
    const Color light = TierColor(bracelet.Level());
    gui.Light(ring.Square(), light.Faded(strength * (0.85f + 0.15f * tween::Wave(gui.Time(), 3))));
    gui.Sprite(ring.Centered(kDrawingSize, kDrawingSize), bracelet.Icon());
}

void DrawSlot(Gui& gui, const Rect& rect, int slot, BraceletController& bracelet) {
    const std::string name = "bracelet.slot." + std::to_string(slot);
    if (bracelet.IsLocked(slot)) {
        // A locked slot keeps its named area, but disabled, and returns before it could take a tap
        // or a drop.
        gui.Area(name, rect, {.enabled = false});
        gui.Circle(rect.Center(), 46, theme::kWell, theme::kBrass, 4);
        gui.Sprite(rect.Centered(52, 52), "glyph/padlock", {.tint = theme::kQuiet});
        return;
    }
    // The drag carries the slot's own number, so what arrives in `dropped` is the slot it came
    // from. The brass colour shows on empty ring slots, as TalismanSlot replaces it when there is
    // a talisman.
    const Touch touch = TalismanSlot(gui, name, rect, bracelet.TalismanAt(slot),
                                     {.enabled = !bracelet.IsFrozen(),
                                      .color = slot < kEquippedTalismanSlots ? theme::kBrass.Lighter(0.3f) : Color(),
                                      .drag = bracelet.CanDrag(slot) ? std::optional(slot) : std::nullopt});
    if (touch.dropped) bracelet.Move(*touch.dropped, slot);
    if (touch.tapped) bracelet.ShowTalismanInfo(slot);
}

}  // namespace

void DrawWornTalismans(Gui& gui, const Rect& picture, const BraceletController& bracelet) {
    for (int slot = 0; slot < kEquippedTalismanSlots; ++slot) {
        // Radius and size are both 0.4 of the height. In a picture 100 high a talisman reaches 40
        // + 20 = 60 from the centre, so it may stand out by 10.
        if (const Talisman* talisman = bracelet.TalismanAt(slot))
            gui.Sprite(RingSlot(picture, slot, picture.h * 0.4f, picture.h * 0.4f), talisman->sprite);
    }
}

void DrawBraceletPanel(Gui& gui, BraceletController& bracelet) {
    const DialogView dialog = gui.Dialog(
        "bracelet", {.title = bracelet.Name(), .height = DialogHeight(kRingHeight + kHintHeight + kCarriedHeight)});
    Rect body = dialog.body;
    const Rect ring = body.CutTop(kRingHeight);
    DrawRing(gui, ring, bracelet);
    for (int slot = 0; slot < kEquippedTalismanSlots; ++slot) DrawSlot(gui, RingSlot(ring, slot), slot, bracelet);

    const std::string_view hint = bracelet.IsFrozen() ? "Talismans cannot be moved or looked at during a fight."
                                                      : "Drag a talisman onto the bracelet to wear it.";
    gui.Text(body.CutTop(kHintHeight), hint, {.size = 32, .color = theme::kQuiet, .align = Align::Center});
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
