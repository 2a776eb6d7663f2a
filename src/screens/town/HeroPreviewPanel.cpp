/*
 * Draws a leaderboard hero as it was at the end of its run: the entry row, the figure with its
 * companion, the worn items, and further dialogs for talents, a single item and an augmentation.
 * HeroPreview holds the entry and says which of these dialogs are open; taps only change that
 * state. DrawHeroPreviewPanel draws the dialogs from the lowest to the topmost and closes the
 * whole preview last.
 */
#include <fmt/format.h>

#include "screens/Grid.h"
#include "screens/HeroFigure.h"
#include "screens/ItemCard.h"
#include "screens/ItemSlot.h"
#include "screens/TalentTile.h"
#include "screens/town/EntryRow.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

constexpr float kPanelWidth = 940;
constexpr int kTalentColumns = 4;
constexpr float kTalentHeight = 200;
constexpr float kHeadingHeight = 80;

void DrawStage(Gui& gui, const Rect& stage, const ScoreData& hero, HeroFigure& figure) {
    constexpr float kScale = 1.5f;
    constexpr float kGlowPerBraceletLevel = 0.1f;
    DrawNiche(gui, stage);
    // The clip lasts as long as this variable, so it must stay in scope until both figures are
    // drawn. The niche comes before it.
    const auto clip = gui.Clipped(stage);
    const Vec2 feet{stage.Center().x, stage.Bottom() - 70};
    figure.Draw(gui, feet, {hero.items, hero.hat, hero.braceletLevel, kGlowPerBraceletLevel}, kScale);
    // Placed from the hero's feet, 250 to the left and 16 lower, and drawn second, so it lies in
    // front where the two overlap.
    DrawCompanion(gui, feet + Vec2{-250, 16}, hero.companion, kScale);
}

void DrawItems(Gui& gui, const Rect& row, HeroPreview& preview) {
    for (int column = 0; const EquipmentSlots slot : HeroPreview::kSlotOrder) {
        // Null for an empty slot, which then shows its placeholder and is disabled. The pointer is
        // only borrowed from the entry.
        const Item* item = preview.Entry().data.items[slot].get();
        if (ItemSlot(gui, fmt::format("preview.{}", NameOf(slot)),
                     row.SquareCell(column++, HeroPreview::kSlotOrder.size(), theme::kGap), item,
                     {.enabled = item != nullptr, .placeholder = PlaceholderGlyph(slot)})) {
            preview.ItemSlotClicked(slot);
        }
    }
}

// True when it was closed.
bool DrawHero(Gui& gui, HeroPreview& preview, HeroFigure& figure) {
    const auto dialog = gui.Dialog("preview", {.title = "Fallen hero", .width = kPanelWidth, .height = 1380});
    Rect body = dialog.body;
    DrawEntryRow(gui, body.CutTop(100, theme::kGap), preview.Rank(), &preview.Entry());
    if (gui.Button("preview.talents", body.CutBottom(theme::kButtonHeight, theme::kMargin).Inset(200, 0), "Talents",
                   {.icon = "glyph/spell-book"})) {
        preview.ShowPlayerTalents();
    }
    DrawItems(gui, body.CutBottom(162, theme::kGap), preview);
    DrawStage(gui, body, preview.Entry().data, figure);
    // Handed to the caller instead of being acted on here, since the preview is still needed for
    // the dialogs drawn after this one.
    return dialog.closed;
}

float TalentsHeight(const std::vector<const TalentBase*>& talents) {
    const int rows = RowsFor(static_cast<int>(talents.size()), kTalentColumns);
    // Has to match what DrawTalents uses. Five talents make two rows, so 80 + 2 * 200 = 480; none
    // make 80 + 80 = 160, the second part for the word "None".
    return kHeadingHeight + (rows == 0 ? kHeadingHeight : static_cast<float>(rows) * kTalentHeight);
}

void DrawTalents(Gui& gui, Rect area, std::string_view heading, const std::vector<const TalentBase*>& talents) {
    gui.Text(area.CutTop(kHeadingHeight), heading, kCentredHeading);
    if (talents.empty()) gui.Text(area, "None", kCaption);
    Rect row;
    for (int i = 0; i < std::ssize(talents); ++i) {
        // A new row is cut at every fourth talent and kept outside the loop for the three that
        // follow.
        if (i % kTalentColumns == 0) row = area.CutTop(kTalentHeight);
        // The tile and its gap take 122 of the 200, which leaves 78 for a name of more than one
        // line.
        Rect cell = row.Column(i % kTalentColumns, kTalentColumns, 8);
        DrawTalentTile(gui, cell.CutTop(116, 6).Square(), *talents[i]);
        gui.Text(cell, talents[i]->Name, {.size = theme::kSmallText, .align = Align::Center, .top = true});
    }
}

void DrawTalentPanel(Gui& gui, HeroPreview& preview) {
    const ScoreData& hero = preview.Entry().data;
    // The full height goes to the scroll list, while the dialog's own is capped at kTallPanel, so
    // a long list scrolls inside it.
    const float height = TalentsHeight(hero.activeTalents) + TalentsHeight(hero.passiveTalents);
    const auto dialog =
        gui.Dialog("preview.talents",
                   {.title = "Talents", .width = kPanelWidth, .height = std::min(DialogHeight(height), kTallPanel)});
    const ScrollView list = gui.Scroll("preview.talents.list", dialog.body, height);
    Rect area = list.content;
    DrawTalents(gui, area.CutTop(TalentsHeight(hero.activeTalents)), "Active", hero.activeTalents);
    DrawTalents(gui, area, "Passive", hero.passiveTalents);
    if (dialog.closed) preview.ClosePlayerTalentPanel();
}

void DrawItemPanel(Gui& gui, HeroPreview& preview, const Item& item) {
    const ItemCard card(item, DescribeItem(item, 0));
    // The card is measured at the width it will have inside the dialog, as its height depends on
    // that width.
    const float height = std::min(DialogHeight(card.Height(gui, DialogBodyWidth(kPanelWidth))), kTallPanel);
    const auto dialog = gui.Dialog(
        "preview.item", {.title = "Worn to the end", .width = kPanelWidth, .height = height, .edge = card.Edge()});
    if (card.Draw(gui, "preview.card", dialog.body)) preview.ShowAugmentation();
    if (dialog.closed) preview.CloseItemPanel();
}

}  // namespace

void DrawHeroPreviewPanel(Gui& gui, Monument& monument, HeroFigure& figure) {
    // The monument must have a preview, as the pointer is not tested.
    HeroPreview& preview = *monument.Preview();
    const bool closed = DrawHero(gui, preview, figure);
    // Each state is read after the dialog beneath has been drawn, so that a tap there can open the
    // next one in the same draw. The talents, the item and the augmentation are asked for one by
    // one, and several can be open at once.
    if (preview.ShowsTalents()) DrawTalentPanel(gui, preview);
    if (const Item* item = preview.ShownItem()) DrawItemPanel(gui, preview, *item);
    if (const TalentBase* talent = preview.ShownAugmentation(); talent && DrawAugmentationDialog(gui, *talent)) {
        preview.CloseAugmentation();
    }
    // Kept to the end because the preview belongs to the monument, and nothing may use the
    // reference once the monument has closed it.
    if (closed) monument.ClosePlayerInfoPanel();
}

}  // namespace ninefold
