/*
 * Holds the widgets that trading dialogs are put together from: prices, purse, deal row, paid
 * service, item grid, item card and choice of kind. None of them carries out a trade; those that
 * can be tapped return the tap, and the caller acts on it. Those that take `body` by reference cut
 * their own share off it, so the order of the calls sets the layout.
 */
#include "screens/run/TradeWidgets.h"

#include <fmt/format.h>

#include "inventory/ItemPanel.h"
#include "run/ItemChoice.h"
#include "screens/Cards.h"
#include "screens/Grid.h"
#include "screens/ItemCard.h"
#include "screens/ItemSlot.h"

namespace ninefold {
namespace {

constexpr int kChoiceColumns = 7;
constexpr float kChoiceGap = 10;

// Indexed by kind, so the order must be that of ItemKinds.
constexpr EnumArray<ItemKinds, std::string_view> kKindGlyphs{
    {"glyph/broadsword", "glyph/pocket-bow", "glyph/crescent-staff", "glyph/polearm", "glyph/breastplate",
     "glyph/plain-dagger", "glyph/diamond-ring", "glyph/emerald-necklace", "glyph/round-shield"}};

}  // namespace

void DrawCharge(Gui& gui, const Rect& rect, Charge charge, const InventoryController& inventory) {
    // Having exactly the price is enough. The text size follows the height of the rectangle and is
    // rounded to a whole number: a height of 54 gives 41.
    const bool enough = inventory.Amount(charge.resource) >= charge.amount;
    DrawPriceTag(gui, rect, charge.resource, charge.amount, enough, std::round(rect.h * 0.76f));
}

void DrawPurse(Gui& gui, const Rect& rect, ResourceTypes resource, const InventoryController& inventory) {
    gui.Panel(rect, PanelStyle::Well);
    Rect inside = rect.Inset(12);
    gui.Text(inside.CutTop(38), "You have", kCaption);
    // The amount held is passed as the charge, so it is compared with itself and always drawn as
    // affordable.
    DrawCharge(gui, inside.Centered(inside.w, 54), {resource, inventory.Amount(resource)}, inventory);
}

// Works upwards from the bottom of `body`: first the row with purse, price and button, then the
// refusal above it. The refusal's line is taken even when there is no text, so the layout does not
// jump. The button follows deal.enabled, not the colour of the price.
bool DrawDeal(Gui& gui, std::string_view name, Rect& body, const Deal& deal, const InventoryController& inventory) {
    Rect row = body.CutBottom(theme::kButtonHeight, 6);
    gui.Text(body.CutBottom(52, 6), deal.refusal,
             {.color = theme::kLossText, .font = Font::Bold, .align = Align::Center});
    DrawPurse(gui, row.CutLeft(250, theme::kGap), deal.charge.resource, inventory);
    Rect price = row.CutLeft(220, theme::kGap).Inset(12);
    gui.Text(price.CutTop(38), "Price", kCaption);
    DrawCharge(gui, price.Centered(price.w, 54), deal.charge, inventory);
    return gui.Button(name, row, deal.label, {.enabled = deal.enabled, .style = ButtonStyle::Green});
}

bool DrawService(Gui& gui, std::string_view name, const Rect& rect, const PaidService& service,
                 const InventoryController& inventory) {
    // The touch is read before anything is drawn, because the panel's style depends on whether it
    // is held.
    const Touch touch = gui.Area(name, rect, {.enabled = service.enabled});
    const PanelStyle usable = touch.held ? PanelStyle::Selected : PanelStyle::Raised;
    gui.Panel(rect, service.enabled ? usable : PanelStyle::Well, service.enabled ? service.color : Color{});
    Rect inside = rect.Inset(20);
    // As wide as the inside is high, which makes the tile square.
    gui.Tile(inside.CutLeft(inside.h, theme::kMargin), service.glyph,
             {.color = service.color, .dimmed = !service.enabled});
    DrawCharge(gui, inside.CutRight(170).Centered(170, 58), service.charge, inventory);
    gui.Text(inside, service.title,
             {.size = 50, .color = service.enabled ? theme::kText : theme::kQuiet, .font = Font::Title});
    return touch.tapped;
}

// Returns the slot tapped in this frame, or nothing. The selection in `choice` is left as it is,
// so the caller must pass the tap on.
std::optional<int> DrawItemChoice(Gui& gui, const std::string& name, Rect& body, const ItemChoice& choice,
                                  const InventoryController& inventory) {
    const int count = static_cast<int>(choice.Items().size());
    // Fills whole rows of seven and shows at least two, so up to 14 items give 14 cells and 15
    // items give 21.
    const int cells = std::max(RowsFor(count, kChoiceColumns), 2) * kChoiceColumns;
    const Rect grid = body.CutTop(GridHeight(body, cells, kChoiceColumns, kChoiceGap), 20);
    std::optional<int> tapped;
    for (int slot = 0; slot < cells; ++slot) {
        const Rect cell = grid.SquareCell(slot, kChoiceColumns, kChoiceGap);
        // Cells past the last item get null and are drawn empty and disabled.
        const Item* item = slot < count ? choice.Items()[slot].get() : nullptr;
        if (ItemSlot(gui, fmt::format("{}.slot.{}", name, slot), cell, item,
                     {.enabled = item != nullptr, .selected = item && slot == choice.SelectedSlot()})) {
            tapped = slot;
        }
        // The test for an item comes first, as Items() has no entry for an empty cell. The
        // pointers are compared, so a second item with the same stats is not marked as worn.
        if (item && std::ranges::count(inventory.Worn(), choice.Items()[slot]) > 0) {
            gui.Text(cell.BottomPart(42), "Worn",
                     {.size = theme::kSmallText, .font = Font::Bold, .align = Align::Center, .outline = true});
        }
    }
    return tapped;
}

void DrawChosenItem(Gui& gui, const std::string& name, const Rect& rect, const Item* item, const ItemPanel& itemPanel,
                    std::string_view whenNone) {
    gui.Panel(rect, PanelStyle::Well);
    // Without an item the panel stays and shows `whenNone`, so the dialog keeps its shape.
    if (!item) return gui.Text(rect.Inset(theme::kMargin), whenNone, {.color = theme::kQuiet, .align = Align::Center});
    ItemCard(*item, itemPanel.Describe(*item)).Draw(gui, name, rect.Inset(22, 16), false);
}

std::optional<ItemKinds> DrawKindChoice(Gui& gui, const std::string& name, const Rect& rect, ItemKinds selected) {
    std::optional<ItemKinds> tapped;
    for (const ItemKinds kind : EnumValues<ItemKinds>) {
        const bool chosen = kind == selected;
        // The value of the kind is its cell in the grid of three by three, so the nine kinds just
        // fill it; a tenth would need a larger grid.
        if (gui.Button(fmt::format("{}.{}", name, NameOf(kind)), rect.Cell(static_cast<int>(kind), 3, 3, 20),
                       NameOf(kind),
                       {.style = chosen ? ButtonStyle::Gold : ButtonStyle::Quiet,
                        .icon = kKindGlyphs[kind],
                        .selected = chosen,
                        .stacked = true})) {
            tapped = kind;
        }
    }
    return tapped;
}

// Goes over what the slot already shows, so it must be called after the slot is drawn.
void DrawPadlock(Gui& gui, const Rect& slot) {
    gui.Sprite(slot.Centered(64, 64), "glyph/padlock", {.tint = theme::kText, .glow = theme::kInk});
}

}  // namespace ninefold
