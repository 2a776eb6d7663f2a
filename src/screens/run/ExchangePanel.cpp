/*
 * Draws the two steps of an exchange, each as a dialog of its own: first the item to give away,
 * then the kind wanted in return and the price in coins. ExchangeRoom holds the step, the choice
 * and the rules. The step is read once in each frame, so a click that changes it shows in the next
 * one.
 */
#include "model/Palette.h"
#include "model/Text.h"
#include "run/ExchangeRoom.h"
#include "screens/run/RoomPanels.h"
#include "screens/run/TradeWidgets.h"

namespace ninefold {
namespace {

void DrawItems(Gui& gui, ExchangeRoom& exchange, const RoomContext& run) {
    const auto dialog = gui.Dialog("exchange", {.title = "Exchange", .height = 1480});
    Rect body = dialog.body;
    gui.Text(body.CutTop(56, theme::kGap), "Trade an item for a new one of any kind.",
             {.size = 36, .align = Align::Center});
    // Its place is reserved before the other parts take theirs, but the button is drawn last, so
    // CanChooseKind already takes account of a slot tapped in this frame.
    const Rect button = body.CutBottom(theme::kButtonHeight, 24).Inset(200, 0);
    if (const auto slot = DrawItemChoice(gui, "exchange", body, exchange.Choice(), run.inventory))
        exchange.SlotClicked(*slot);
    DrawChosenItem(gui, "exchange.card", body, exchange.Choice().SelectedItem().get(), run.itemPanel,
                   "There is no equipment in your bag.");
    if (gui.Button("exchange.offer", button, "Offer it", {.enabled = exchange.CanChooseKind(), .icon = "glyph/trade"}))
        exchange.ActionButtonClicked();
    if (dialog.closed) exchange.ClosePanel();
}

void DrawKinds(Gui& gui, ExchangeRoom& exchange, const InventoryController& inventory) {
    const auto dialog = gui.Dialog("exchange.kind", {.title = "Exchange", .height = 1120});
    Rect body = dialog.body;
    // This step needs a selected item: the pointer is followed without a check.
    const Item& given = *exchange.Choice().SelectedItem();
    gui.Text(body.CutTop(90, theme::kGap), "What do you want for " + Colored(TierColor(given.Tier), given.Name()) + "?",
             {.size = 36, .align = Align::Center});
    const Deal deal{"Exchange", {ResourceTypes::Coins, exchange.Price()}, exchange.CanExchange(), exchange.Refusal()};
    const bool struck = DrawDeal(gui, "exchange.trade", body, deal, inventory);
    if (const auto kind = DrawKindChoice(gui, "exchange", body, exchange.SelectedType())) exchange.IconClicked(*kind);
    // Runs after the last use of `given`, since the exchange may do away with the item it refers
    // to.
    if (struck) exchange.ExchangeItem();
    if (dialog.closed) exchange.CloseItemTypeSelectPanel();
}

}  // namespace

void DrawExchangePanel(Gui& gui, ExchangeRoom& exchange, const RoomContext& run) {
    // Any step other than ChoosingItem leads to DrawKinds, so a new step without a selected item
    // needs its own branch here.
    if (exchange.Step() == ExchangeRoom::Steps::ChoosingItem) return DrawItems(gui, exchange, run);
    DrawKinds(gui, exchange, run.inventory);
}

}  // namespace ninefold
