/*
 * Draws the panel of a town building that unlocks items: a header with its level and upgrade, a
 * scrolling grid of its stock, and a second dialog for the selected item. Everything is read
 * afresh from UnlockBuilding and the game on each call, and taps go back to the building's click
 * methods. A tapped slot is reported by its index, and DrawBuildingPanel asks for the selected
 * item once the stock is drawn.
 */
#include <fmt/format.h>

#include "model/Palette.h"
#include "screens/Grid.h"
#include "screens/ItemCard.h"
#include "screens/ResourceIcon.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

constexpr int kColumns = 5;
constexpr float kLockedAlpha = 0.3f;

void DrawHeader(Gui& gui, Rect area, const PlayerData& progress, UnlockBuilding& building) {
    gui.Panel(area, PanelStyle::Well);
    area = area.Inset(20);
    gui.Portrait(area.CutLeft(280, theme::kMargin), BuildingSprite(building.Kind()));

    Rect top = area.CutTop(60, 4);
    gui.IconText(top.CutRight(200).Inset(0, 6), "glyph/padlock-open", building.CounterText(), {.align = Align::Right},
                 theme::kQuiet);
    gui.Text(top, building.LevelText(), {.size = 44, .color = theme::kGold, .font = Font::Bold});
    // The button takes its strip from the bottom first, so that the costs are centred in what is
    // left between it and the level.
    const Rect button = area.CutBottom(104, 4);
    DrawCosts(gui, area.Centered(area.w, 64), progress, building.UpgradePrice());
    // Label and enabled state answer two questions, so a disabled button can still read "Upgrade"
    // when the cap is not the reason.
    if (gui.Button("building.upgrade", button, building.IsAtCap() ? "Fully built" : "Upgrade",
                   {.enabled = building.CanUpgrade(), .style = ButtonStyle::Green})) {
        // The level and price are already drawn and show a change at the next draw, while
        // DrawItems runs later and reads the new state at once.
        building.UpgradeBtnClicked();
    }
}

void DrawItems(Gui& gui, const Rect& area, const MainGameController& game, UnlockBuilding& building) {
    // The order matters: a slot's index here is what ItemBarSlotClicked receives.
    const std::vector<const ItemBase*> items = building.Items();
    const int count = static_cast<int>(items.size());
    // The height covers all rows, including those that do not fit in the area.
    const auto list = gui.Scroll("building.list", area, GridHeight(area, count, kColumns));
    for (int i = 0; i < count; ++i) {
        const ItemBase& item = *items[i];
        const bool locked = !game.IsItemUnlocked(item);
        // Cells are laid out in the scrolled content, not in the area, so that they move with the
        // list.
        const Rect slot = list.content.SquareCell(i, kColumns, theme::kGap);
        if (gui.Slot(
                fmt::format("building.item.{}", i), slot,
                {.sprite = item.Sprite, .color = TierColor(item.Tier), .spriteAlpha = locked ? kLockedAlpha : 1})) {
            building.ItemBarSlotClicked(i);
        }
        // Unlocked items carry no label. Locked ones show a price when they are for sale and a
        // padlock when they are not.
        if (!locked) continue;
        const Rect label = slot.Inset(12).BottomPart(40);
        TextStyle style{.size = 30, .font = Font::Bold, .align = Align::Right, .outline = true};
        if (building.IsForSale(item)) {
            // Red, as in the item's own panel, while the gold falls short.
            const Cost price{ResourceTypes::Gold, item.UnlockCost};
            style.color = CheckIfEnoughResources(game, price) ? theme::kText : theme::kLossText;
            gui.IconText(label, ResourceIcon(ResourceTypes::Gold), fmt::to_string(item.UnlockCost), style);
        } else {
            gui.Sprite(label.RightPart(label.h), "glyph/padlock", {.tint = theme::kQuiet});
        }
    }
}

void DrawItemPanel(Gui& gui, const MainGameController& game, UnlockBuilding& building, const ItemBase& item) {
    const ItemCard card(item);
    // The card is measured before the dialog opens, because the dialog's height is made of the
    // card's plus 340 for what surrounds it.
    const auto dialog = gui.Dialog("unlock", {.title = game.IsItemUnlocked(item) ? "Unlocked" : "Locked",
                                              .width = 920,
                                              .height = card.Height(gui, 860) + 340});
    Rect body = dialog.body;
    Rect footer = body.CutBottom(theme::kButtonHeight, theme::kGap);
    card.Draw(gui, "unlock.card", body);
    // Both unlocked items and those that gold cannot buy end up in the other branch, which is why
    // the caption there asks again.
    if (building.IsForSale(item)) {
        DrawCosts(gui, footer.CutLeft(360).Centered(360, 68), game,
                  std::array{Cost{ResourceTypes::Gold, item.UnlockCost}});
        // It works short of gold too: the tap clicks, the price stays red and nothing is bought.
        if (gui.Button("unlock.buy", footer, "Unlock", {.style = ButtonStyle::Green})) {
            building.UnlockButtonClicked();
        }
    } else {
        gui.Text(footer,
                 game.IsItemUnlocked(item) ? "This item can be found in your runs." : "This item cannot be bought.",
                 kCaption);
    }
    if (dialog.closed) building.CloseItemPanel();
}

void DrawStock(Gui& gui, TownScene& town, UnlockBuilding& building) {
    const auto dialog = gui.Dialog("building", {.title = BuildingName(building.Kind()), .height = kTallPanel});
    Rect body = dialog.body;
    DrawHeader(gui, body.CutTop(300, theme::kGap), town.game, building);
    gui.Text(body.CutTop(40, theme::kGap), "Unlock an item, and it can be found in your runs.", kCaption);
    DrawItems(gui, body, town.game, building);
    if (dialog.closed) town.hub.ClosePanel();
}

}  // namespace

void DrawBuildingPanel(Gui& gui, TownScene& town, Buildings kind) {
    UnlockBuilding& building = town.buildings[kind];
    DrawStock(gui, town, building);
    // Asked after DrawStock, so that a selection made by a tap there opens its dialog in the same
    // draw, on top of the stock. Null means that no item is selected.
    if (const ItemBase* item = building.SelectedItem()) DrawItemPanel(gui, town.game, building, *item);
}

}  // namespace ninefold
