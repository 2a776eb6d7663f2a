/*
 * Draws the talisman collection and the bracelet dialog. The collection page passes page turns and
 * row taps to BraceletsPanel, and the details dialog is then drawn over it for whichever talisman
 * that panel holds as selected. The bracelet dialog takes no input except closing and shows a
 * BraceletInfo fetched anew in each frame.
 */
#include <fmt/format.h>

#include "gui/Tween.h"
#include "screens/TalismanCard.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

void DrawTalismanRow(Gui& gui, Rect row, BraceletsPanel& collection, const Talisman& talisman) {
    const std::string name = fmt::format("collection.{}", NameOf(talisman.TName));
    if (DrawCard(gui, name, row, talisman.Level == kMaxTalismanLevel)) collection.SlotClicked(talisman.TName);
    row = row.Inset(20, 12);
    gui.Sprite(row.CutLeft(row.h, theme::kMargin), talisman.sprite);
    row = row.Inset(0, 18);
    const int next = talisman.NextLevelProgress();
    // Both casts matter: 3 of 4 gives 0.75, where whole numbers would give 0. NextLevelProgress
    // must not be 0, even at the highest level.
    gui.Bar(name + ".bar", row.CutBottom(38, 8), static_cast<float>(talisman.Progress) / static_cast<float>(next),
            {.color = theme::kExperience, .label = fmt::format("{}/{}", talisman.Progress, next)});
    gui.Text(row.CutRight(160), fmt::format("Level {}", talisman.Level),
             {.color = theme::kGold, .font = Font::Bold, .align = Align::Right});
    gui.Text(row, talisman.Name, {.size = 42, .font = Font::Title});
}

void DrawCollectionPage(Gui& gui, TownScene& town) {
    BraceletsPanel& collection = town.collection;
    const auto dialog = gui.Dialog("collection", {.title = "Talismans", .height = 1340});
    Rect body = dialog.body;
    gui.Text(body.CutTop(40, theme::kGap), "Found in runs. A worn talisman grows with every kill.", kCaption);
    // Pages count from 0, so page 0 is labelled 1. Both arrows are always enabled, which leaves
    // the first and last page for PrevPage and NextPage to handle.
    const int turn =
        DrawPageButtons(gui, "collection", body.CutBottom(theme::kTapSize, theme::kGap),
                        fmt::format("{}/{}", collection.CurrentPage() + 1, BraceletsPanel::kPageCount), true, true);
    if (turn < 0) collection.PrevPage();
    if (turn > 0) collection.NextPage();
    // Shown is read after the page turn, so the new page appears in the same frame. Rows are sized
    // for kPageSize, and a shorter page leaves room at the bottom.
    for (int i = 0; const Talisman& talisman : collection.Shown()) {
        DrawTalismanRow(gui, body.Row(i++, BraceletsPanel::kPageSize, theme::kGap), collection, talisman);
    }
    if (dialog.closed) town.hub.ClosePanel();
}

}  // namespace

void DrawCollectionPanel(Gui& gui, TownScene& town) {
    DrawCollectionPage(gui, town);
    // Asked for after the page has handled its taps; null means that no details are open.
    const Talisman* selected = town.collection.Selected();
    if (selected && DrawTalismanDialog(gui, *selected)) town.collection.CloseTalismanInfo();
}

void DrawTownBraceletPanel(Gui& gui, TownController& hub) {
    const auto silent = gui.Silenced();  // it closes without a click
    const BraceletInfo bracelet = hub.Bracelet();
    const auto dialog = gui.Dialog("bracelet", {.title = bracelet.name, .width = 920, .height = 1000});
    Rect body = dialog.body;
    gui.Text(body.CutBottom(90, theme::kGap),
             "Unlock items in the town to grow your bracelet. Each new bracelet holds one more talisman.", kCaption);
    gui.Bar("bracelet.bar", body.CutBottom(52, theme::kGap).Inset(60, 0), bracelet.fill,
            {.color = theme::kExperience, .label = bracelet.progress});
    const Rect picture = body.Square();
    gui.Light(picture, theme::kGold.Faded(0.2f + 0.06f * tween::Wave(gui.Time(), 4)));
    gui.Sprite(picture, bracelet.icon);
    if (dialog.closed) hub.ClosePanel();
}

}  // namespace ninefold
