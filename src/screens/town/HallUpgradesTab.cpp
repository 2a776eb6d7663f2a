/*
 * Draws the Town Hall's upgrades tab, a grid with a card for each upgrade in the catalogue, and
 * the dialog where the selected one is bought. Both share DrawIcon, and both ask HallUpgrades for
 * the level, the price and whether the maximum is reached. A tapped card is passed on by its
 * index, and DrawHallPanel opens the dialog once CurrentUpgrade() gives something.
 */
#include <fmt/format.h>

#include <cmath>

#include "model/Text.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

// With the level in its corner.
void DrawIcon(Gui& gui, const Rect& rect, const HallUpgrades& upgrades, const TownUpgrade& upgrade) {
    const bool finished = upgrades.IsAtMaximum(upgrade);
    gui.Tile(rect, upgrade.Icon, {.color = finished ? theme::kExperience : theme::kMana});
    // All measures follow the icon's height, as it is drawn at two sizes. At 200 the number is 52
    // high in a strip of 60, set 14 in from the edge; at 170 it is 44.2 rounded to 44.
    gui.Text(rect.Inset(rect.h * 0.07f).BottomPart(rect.h * 0.3f), fmt::to_string(upgrades.LevelOf(upgrade)),
             {.size = std::round(rect.h * 0.26f),
              .color = finished ? theme::kGold : theme::kText,
              .font = Font::Bold,
              .align = Align::Right,
              .outline = true});
}

}  // namespace

void DrawUpgradesTab(Gui& gui, Rect area, TownScene& town) {
    HallUpgrades& upgrades = town.hall.upgrades;
    // The index is the place in the catalogue, and UpgradeSlotClicked gets it as it stands, so the
    // loop must not skip or reorder upgrades.
    for (int i = 0; const TownUpgrade& upgrade : town.game.catalogue.townUpgrades) {
        Rect card = area.Cell(i, 3, 3, theme::kGap);
        const bool finished = upgrades.IsAtMaximum(upgrade);
        if (DrawCard(gui, fmt::format("hall.upgrade.{}", NameOf(upgrade.Name)), card, finished))
            upgrades.UpgradeSlotClicked(i);
        card = card.Inset(12, 26);
        DrawIcon(gui, card.CutTop(170, 12).Square(), upgrades, upgrade);
        gui.Text(card.CutTop(54), ShownName(upgrade.Name), {.size = 38, .font = Font::Title, .align = Align::Center});
        if (finished) {
            gui.Text(card, "Complete", {.size = 32, .color = theme::kGold, .font = Font::Bold, .align = Align::Center});
        } else {
            // The price is asked for only below the maximum, here and in the dialog.
            DrawCosts(gui, card.Centered(card.w, 46), town.game, upgrades.PriceOf(upgrade));
        }
        ++i;
    }
}

void DrawUpgradePanel(Gui& gui, TownScene& town) {
    HallUpgrades& upgrades = town.hall.upgrades;
    // An upgrade must be selected, as the pointer is not tested.
    const TownUpgrade& upgrade = *upgrades.CurrentUpgrade();
    // Taken once, before the button, so that the dialog's height and its content agree even in the
    // draw where the last level is bought.
    const bool finished = upgrades.IsAtMaximum(upgrade);
    const auto dialog =
        gui.Dialog("upgrade", {.title = ShownName(upgrade.Name), .width = 920, .height = finished ? 440.0f : 680.0f});
    // The 240 between the two heights is the space for the price and the button, which a finished
    // upgrade does not show.
    Rect body = dialog.body;
    Rect top = body.CutTop(230, theme::kGap);
    DrawIcon(gui, top.CutLeft(200, theme::kMargin).Square(), upgrades, upgrade);
    gui.Text(top, upgrade.UpgradeText, {.top = true});
    if (!finished) {
        const Rect button = body.CutBottom(theme::kButtonHeight, theme::kGap).Inset(140, 0);
        // Centred in the space left above the button and given its width, so that the two line up.
        DrawCosts(gui, body.Centered(button.w, 68), town.game, upgrades.PriceOf(upgrade));
        if (gui.Button("upgrade.buy", button, "Upgrade",
                       {.enabled = upgrades.CanUpgrade(), .style = ButtonStyle::Green})) {
            upgrades.UpgradeClicked();
        }
    }
    if (dialog.closed) upgrades.CloseUpgradePanel();
}

}  // namespace ninefold
