/*
 * Draws the roulette in two stages: choosing a kind and paying, then the wheel with its prizes,
 * pointer and spin button. RouletteWheel owns the step, the angle and the items; this code reads
 * them on each drawing and reports taps back. Prizes are placed by asking the wheel which one wins
 * at a given angle, so the picture under the pointer agrees with the prize the wheel names.
 */
#include "model/Palette.h"
#include "model/Text.h"
#include "run/RouletteWheel.h"
#include "screens/Cards.h"
#include "screens/ItemSlot.h"
#include "screens/run/RoomPanels.h"
#include "screens/run/TradeWidgets.h"

namespace ninefold {
namespace {

constexpr float kWheelRadius = 380;
constexpr float kPrizeRadius = 200;
constexpr float kQuarter = 90;
// Screen y grows downwards, so straight up is -90 degrees and a growing angle turns clockwise.
constexpr float kUp = -90;

void DrawKinds(Gui& gui, RouletteWheel& roulette, const InventoryController& inventory) {
    const auto dialog = gui.Dialog("roulette", {.title = "Roulette", .height = 1120});
    Rect body = dialog.body;
    gui.Text(body.CutTop(90, theme::kGap), "Choose a kind, and spin for one of four prizes.",
             {.size = 36, .align = Align::Center});
    const Deal deal{"Pay", {ResourceTypes::Coins, roulette.Price()}, roulette.CanGoToWheel(), roulette.Refusal()};
    // The payment is only noted here and acted on once the kinds are drawn, so the step does not
    // change halfway through the dialog.
    const bool paid = DrawDeal(gui, "roulette.pay", body, deal, inventory);
    if (const auto kind = DrawKindChoice(gui, "roulette", body, roulette.SelectedType())) roulette.IconClicked(*kind);
    if (paid) roulette.GoToWheel();
    if (dialog.closed) roulette.CloseRoulette();
}

void DrawPrizes(Gui& gui, Vec2 hub, const RouletteWheel& roulette) {
    // The counter follows the order of ItemsInSlots, whose indices are the numbers PrizeAt
    // returns. Each slot must hold an item, as it is dereferenced unchecked.
    for (int prize = 0; const ItemPtr& item : roulette.ItemsInSlots()) {
        const Vec2 place = hub + PrizeOffset(prize++, roulette.Angle());
        const Color tier = TierColor(item->Tier);
        gui.Circle(place, 100, theme::kInk.Faded(0.6f), tier, 5);
        DrawItemPicture(gui, Rect::Around(place, 156, 156), *item);
        gui.TextAt(place + Vec2{0, 92}, NameOf(item->Tier),
                   {.size = 36, .color = tier, .font = Font::Bold, .align = Align::Center, .outline = true});
    }
}

void DrawPointer(Gui& gui, Vec2 tip) {
    // The order matters: a larger dark triangle makes the outline, the gold one covers its middle,
    // and the last recolours the right half.
    gui.Polygon({tip + Vec2{0, 12}, tip + Vec2{-50, -96}, tip + Vec2{50, -96}}, theme::kInk);
    gui.Polygon({tip, tip + Vec2{-40, -90}, tip + Vec2{40, -90}}, theme::kGold);
    gui.Polygon({tip, tip + Vec2{0, -90}, tip + Vec2{40, -90}}, theme::kExperience);
}

void DrawWheel(Gui& gui, RouletteWheel& roulette) {
    const auto dialog = gui.Dialog("wheel", {.title = "Roulette", .height = 1250, .closable = roulette.CanClose()});
    Rect body = dialog.body;
    const Rect button = body.CutBottom(theme::kButtonHeight, theme::kGap).Inset(220, 0);
    const Rect caption = body.CutBottom(70);
    // The bottom part is 2 × 380 + 20 = 780 high, so the hub is 390 above its lower edge and the
    // wheel's radius leaves 10 free.
    const Vec2 hub = body.BottomPart(2 * kWheelRadius + 20).Center();

    gui.Light(Rect::Around(hub, 1000, 1000), theme::kGold.Faded(0.3f));
    gui.SpriteAt(hub, "ui/wheel", 1, {.rotation = roulette.Angle()});
    DrawPrizes(gui, hub, roulette);
    // The tip is 380 - 64 = 316 above the hub, which puts it 64 inside the wheel's radius.
    DrawPointer(gui, hub - Vec2{0, kWheelRadius - 64});

    // During the spin the caption names the item now under the pointer and changes as the wheel
    // turns.
    if (roulette.Step() == RouletteWheel::Steps::Spinning) {
        const Item& ahead = *roulette.ItemsInSlots()[RouletteWheel::PrizeAt(roulette.Angle())];
        gui.Text(caption, Colored(TierColor(ahead.Tier), ahead.Name()), kCentredHeading);
    } else {
        gui.Text(caption, "If you leave now, your coins are lost.", kCaption);
    }
    if (gui.Button("wheel.spin", button, "Spin",
                   {.enabled = roulette.CanSpin(), .style = ButtonStyle::Gold, .textSize = 58}))
        roulette.SpinTheWheel();
    if (dialog.closed) roulette.CloseRoulette();
}

}  // namespace

// Tries the middles of the quarters, 45, 135, 225 and 315, until the wheel names this prize. The
// search ends only for a number that PrizeAt returns at one of them.
Vec2 PrizeOffset(int prize, float angle) {
    // The turn of the wheel that brings the middle of the prize's quarter under the pointer.
    float winning = kQuarter / 2;
    while (RouletteWheel::PrizeAt(winning) != prize) winning += kQuarter;
    // If the prize wins at 135, an angle of 135 gives -90, right under the pointer; at 225 the
    // result is 0, to the right of the hub.
    return Vec2::Polar(kUp + angle - winning, kPrizeRadius);
}

void DrawRoulettePanel(Gui& gui, RouletteWheel& roulette, const InventoryController& inventory) {
    // Every step other than choosing a kind shows the wheel, so it stays in view before, during
    // and after the spin.
    if (roulette.Step() == RouletteWheel::Steps::ChoosingKind) return DrawKinds(gui, roulette, inventory);
    DrawWheel(gui, roulette);
}

}  // namespace ninefold
