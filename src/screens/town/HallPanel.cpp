/*
 * Draws the Town Hall: one dialog with four tabs, and a smaller one over it for a selected upgrade
 * or talent. Statistics and achievements are drawn here, while the other two tabs and both smaller
 * dialogs are called from here. The open tab, the page of achievements and the selections live in
 * town.hall, so they carry over from one draw to the next.
 */
#include <fmt/format.h>

#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

// In the order of HallTabs, as a tab's index is cast to that type and back.
constexpr std::array<Tab, EnumCount<HallTabs>> kTabs{{
    {"upgrades", "Upgrades", "glyph/upgrade"},
    {"talents", "Talents", "glyph/spell-book"},
    {"stats", "Statistics", "glyph/scroll-quill"},
    {"achievements", "Achievements", "glyph/trophy-cup"},
}};

void DrawStatistics(Gui& gui, Rect area, const TownHall& hall) {
    // One glyph for each row of hall.Statistics(), matched by position. Their number also sets the
    // row height, so a new statistic needs a glyph here.
    static constexpr std::array kGlyphs{"glyph/death-skull", "glyph/gold-bar",     "glyph/crossed-swords",
                                        "glyph/heart-plus",  "glyph/dungeon-gate", "glyph/punch-blast"};
    for (int i = 0; const StatisticRow& statistic : hall.Statistics()) {
        Rect row = area.Row(i, kGlyphs.size(), theme::kGap);
        gui.Panel(row, PanelStyle::Well);
        row = row.Inset(36);
        // The counter moves on here, after its last use for this row; the row's place was worked
        // out from the same value.
        gui.Sprite(row.CutLeft(110, theme::kMargin), kGlyphs[i++], {.tint = theme::kExperience});
        gui.Text(row.CutLeft(350), statistic.label, {.size = 42, .font = Font::Title});
        gui.Text(row, statistic.value, {.size = 48, .color = theme::kGold, .font = Font::Bold, .align = Align::Right});
    }
}

void DrawAchievement(Gui& gui, Rect card, const TownScene& town, const Achievement& achievement) {
    const bool done = town.game.achievements.IsDone(achievement);
    const AchievementRow row = town.hall.RowOf(achievement);
    gui.Panel(card, done ? PanelStyle::Selected : PanelStyle::Raised);
    card = card.Inset(16, 14);

    // The top strip is 88 high: the square tile takes its left end, the name 50 of the rest, and
    // the stars the last 38.
    Rect top = card.CutTop(88, 4);
    gui.Tile(top.CutLeft(top.h, 14), achievement.Sprite, {.color = done ? theme::kExperience : theme::kMana});
    gui.Text(top.CutTop(50), achievement.Name,
             {.size = 36, .color = done ? theme::kGold : theme::kText, .font = Font::Title});
    DrawStars(gui, top, town.game.achievements.LevelOf(achievement), static_cast<int>(achievement.UnlockValues.size()));
    // From here the card is cut from the bottom up: reward, then the bar above it, then the
    // description in whatever is left.
    gui.Text(card.CutBottom(36, 4), row.reward, {.size = theme::kSmallText, .color = theme::kExperience});
    // Named by the achievement's ID and not by its place, as the same place holds another
    // achievement on the next page.
    gui.Bar(fmt::format("achievement.{}", achievement.ID), card.CutBottom(38, 2), row.fill,
            {.color = done ? theme::kGain : theme::kHealth, .label = row.progress});
    gui.Text(card, row.description, {.size = theme::kSmallText});
}

void DrawAchievements(Gui& gui, Rect area, TownScene& town) {
    // The pager runs before Shown() is read, so that the cards belong to the page it leaves open.
    DrawPager(gui, "achievements", area.CutBottom(theme::kTapSize, theme::kGap), town.hall.achievementPages);
    for (int i = 0; const Achievement& achievement : town.hall.achievementPages.Shown()) {
        DrawAchievement(gui, area.Cell(i++, 2, 4, 12), town, achievement);
    }
}

void DrawTabs(Gui& gui, TownScene& town) {
    const auto dialog = gui.Dialog("hall", {.title = "Town Hall", .width = 1040, .height = kTallPanel});
    Rect body = dialog.body;
    if (const auto tapped = gui.Tabs("hall", body.CutTop(130, theme::kGap), kTabs, static_cast<int>(town.hall.tab))) {
        // Set before the switch, so that the new tab's content appears in the same draw as the
        // tap.
        town.hall.tab = static_cast<HallTabs>(*tapped);
    }
    switch (town.hall.tab) {
        case HallTabs::Upgrades: DrawUpgradesTab(gui, body, town); break;
        case HallTabs::Talents: DrawTalentsTab(gui, body, town); break;
        case HallTabs::Stats: DrawStatistics(gui, body, town.hall); break;
        case HallTabs::Achievements: DrawAchievements(gui, body, town); break;
    }
    if (dialog.closed) town.hub.ClosePanel();
}

}  // namespace

void DrawHallPanel(Gui& gui, TownScene& town) {
    // Held in a named variable so that it lasts to the end of the function and covers the smaller
    // dialogs too.
    const auto silent = gui.Silenced();  // nothing in the town hall clicks
    DrawTabs(gui, town);
    // Both checks are needed, as the two dialogs use the selection without testing it for null.
    // They come after DrawTabs to lie on top and to open on the tap that selects.
    if (town.hall.upgrades.CurrentUpgrade()) DrawUpgradePanel(gui, town);
    if (town.hall.talents.SelectedTalent()) DrawHallTalentPanel(gui, town);
}

}  // namespace ninefold
