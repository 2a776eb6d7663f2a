/*
 * Draws the shop as a dialog of five shelves over a footer with the purse and the sell button.
 * Each shelf shows a run of consecutive shop slots, and each slot is either sold, locked or
 * priced. Stock, locks and prices come from Shop, the coins from the inventory, and taps go back
 * to Shop.
 */
#include <fmt/format.h>

#include "inventory/InventoryController.h"
#include "run/Shop.h"
#include "screens/Cards.h"
#include "screens/ItemSlot.h"
#include "screens/run/RoomPanels.h"
#include "screens/run/TradeWidgets.h"

namespace ninefold {
namespace {

constexpr int kColumns = 5;
constexpr float kSlotSize = 146;
constexpr float kPriceHeight = 42;
// 146 + 4 + 42 = 192. The 4 is the gap DrawWare leaves under the picture, so the two must change
// together.
constexpr float kRowHeight = kSlotSize + 4 + kPriceHeight;
constexpr float kRowGap = 8;
constexpr float kHeadingHeight = 40;
constexpr float kHeadingGap = 6;

// A shelf covers kColumns slots from firstSlot on, so the one starting at 5 shows slots 5 to 9.
struct Shelf {
    int firstSlot;
    std::string_view heading;
};
constexpr std::array<Shelf, 5> kShelves{{
    {0, "Equipment"},
    {kColumns, ""},
    {kFirstPotionSlot, "Potions"},
    {kFirstScrollSlot, "Scrolls"},
    {kFirstMysterySlot, "Mystery items"},
}};

void DrawHeading(Gui& gui, Rect row, std::string_view heading) {
    const TextStyle style{.size = 36, .color = theme::kGold, .font = Font::Title};
    gui.Text(row.CutLeft(gui.Measure(heading, style).x + 2, theme::kGap), heading, style);
    gui.Fill(row.Centered(row.w, 2), theme::kBrass);
}

void DrawWare(Gui& gui, Rect cell, int slot, Shop& shop, const InventoryController& inventory) {
    // Held by value, so the rest of the cell is drawn for the ware in the picture even if the
    // click changes the slot.
    const ItemPtr item = shop.ItemsInSlots()[slot];
    const Rect picture = cell.CutTop(kSlotSize, 4).Square();
    if (ItemSlot(gui, fmt::format("shop.slot.{}", slot), picture, item.get(),
                 {.enabled = item && !shop.IsLocked(slot), .onShelf = true}))
        shop.SlotClicked(slot);
    // An empty slot must leave here, as the price below is worked out from the item itself.
    if (!item) return gui.Text(cell, "Sold", kCaption);
    if (shop.IsLocked(slot)) {
        DrawPadlock(gui, picture);
        return gui.Text(cell, "Locked", kCaption);
    }
    DrawCharge(gui, cell, {ResourceTypes::Coins, shop.CalculateItemPrice(*item, false)}, inventory);
}

}  // namespace

// The shop stands below the gain pop-ups, so that the coins paid show beside it.
void DrawShopPanel(Gui& gui, Shop& shop, const InventoryController& inventory, float top) {
    const float headings =
        static_cast<float>(std::ranges::count_if(kShelves, [](const Shelf& shelf) { return !shelf.heading.empty(); }));
    // This must add up to what the loop below cuts: 192 + 8 = 200 for a shelf and 40 + 6 = 46 more
    // for one with a heading. Five shelves take 1000 before their headings.
    const float shelves =
        headings * (kHeadingHeight + kHeadingGap) + static_cast<float>(kShelves.size()) * (kRowHeight + kRowGap);
    const auto dialog =
        gui.Dialog("shop", {.title = "Shop", .height = DialogHeight(shelves + theme::kButtonHeight), .top = top});
    Rect body = dialog.body;
    // Cut before the shelves, so the footer keeps its place at the bottom.
    Rect footer = body.CutBottom(theme::kButtonHeight);
    for (const Shelf& shelf : kShelves) {
        if (!shelf.heading.empty()) DrawHeading(gui, body.CutTop(kHeadingHeight, kHeadingGap), shelf.heading);
        const Rect row = body.CutTop(kRowHeight, kRowGap);
        for (int column = 0; column < kColumns; ++column)
            DrawWare(gui, row.Column(column, kColumns), shelf.firstSlot + column, shop, inventory);
    }
    DrawPurse(gui, footer.CutLeft(320, theme::kGap), ResourceTypes::Coins, inventory);
    if (gui.Button("shop.sell", footer, "Sell items", {.style = ButtonStyle::Gold, .icon = "glyph/swap-bag"}))
        shop.SellButtonClicked();
    if (dialog.closed) shop.CloseButtonClicked();
}

}  // namespace ninefold
