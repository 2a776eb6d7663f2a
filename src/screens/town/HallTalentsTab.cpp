/*
 * Draws the Town Hall's talents tab and the dialog of the talent selected there. The tab goes from
 * the tree buttons to the heading, the pager and the cards, and each step reads HallTalents after
 * the taps of the one before. The dialog shows the talent's figures and description with a single
 * button, whose meaning depends on the action that HallTalents gives.
 */
#include <fmt/format.h>

#include "model/Palette.h"
#include "model/Text.h"
#include "screens/TalentTile.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

struct TreeLook {
    std::string_view name;
    std::string_view glyph;
};

// Looked up by TalentTypes, so the rows must keep the order of that enum.
constexpr EnumArray<TalentTypes, TreeLook> kTrees{{{
    {"Swords", "glyph/broadsword"},
    {"Bows", "glyph/pocket-bow"},
    {"Elemental magic", "glyph/fire-ray"},
    {"Dark magic", "glyph/death-skull"},
    {"Daggers", "glyph/plain-dagger"},
    {"Polearms", "glyph/polearm"},
    {"Holy magic", "glyph/sun"},
}}};

void DrawTreeButtons(Gui& gui, const Rect& row, HallTalents& talents) {
    for (const TalentTypes tree : EnumValues<TalentTypes>) {
        // The enum's value is also the column, so the buttons stand in the order of TalentTypes,
        // and their number sets the width of each.
        if (gui.Button(fmt::format("hall.tree.{}", NameOf(tree)), row.Column(static_cast<int>(tree), kTrees.size(), 10),
                       talents.CounterText(tree),
                       {.enabled = talents.CanChooseClass(tree),
                        .style = ButtonStyle::Quiet,
                        .icon = kTrees[tree].glyph,
                        .iconTint = TreeColor(tree),
                        .selected = tree == talents.CurrentClass(),
                        .stacked = true})) {
            talents.ClassButtonClicked(tree);
        }
    }
}

void DrawStanding(Gui& gui, const Rect& row, const MainGameController& game, const TalentBase& talent) {
    const auto show = [&](std::string_view icon, std::string_view text, Color color) {
        gui.IconText(row, icon, text, {.size = theme::kSmallText, .color = color, .align = Align::Center}, color);
    };
    // Locked is tested first, so a locked talent says so whatever IsEnabled gives.
    if (!game.IsTownUnlocked(talent)) return show("glyph/padlock", "locked", theme::kQuiet);
    if (!game.IsEnabled(talent)) return show("glyph/cross-mark", "disabled", theme::kLossText);
    show("glyph/check-mark", "enabled", theme::kGain);
}

void DrawFigures(Gui& gui, Rect rows, const TalentBase& talent) {
    // Each call cuts the next 48 from the rows captured by reference, so the figures stack in the
    // order of the calls. For a passive talent the ability power moves up to the first line.
    const auto figure = [&](std::string_view label, const std::string& value, Color color) {
        Rect row = rows.CutTop(48);
        gui.Text(row.CutLeft(260), label, {.color = theme::kQuiet});
        gui.Text(row, value, {.color = color, .font = Font::Bold});
    };
    if (talent.Usage == Usages::ACTIVE) {
        figure("Mana cost", RanksText(talent.ManaCosts), theme::kManaText);
        figure("Cooldown", RanksText(talent.Cooldowns), theme::kText);
    }
    figure("Ability power", Decimal(talent.APScalling), theme::kText);
}

void DrawAction(Gui& gui, Rect row, const PlayerData& progress, HallTalents& talents) {
    using enum ButtonStyle;
    // One style for each of the TalentActions, in the order of that enum.
    static constexpr EnumArray<TalentActions, ButtonStyle> kStyles{{Quiet, Blue, Green, Red}};
    const TalentActions action = talents.Action();
    // Leaves before the button, so a talent with no action shows the caption alone.
    if (action == TalentActions::none) return gui.Text(row, "This talent is always enabled.", kCaption);
    // Only an unlock costs gold. Its price takes 360 from the left of the row, and with the other
    // actions the button has the full width.
    if (action == TalentActions::unlock) {
        DrawCosts(gui, row.CutLeft(360).Centered(360, 68), progress,
                  std::array{Cost{ResourceTypes::Gold, HallTalents::TALENT_UNLOCK_COST}});
    }
    if (gui.Button("talent.act", row, NameOf(action), {.enabled = talents.CanAct(), .style = kStyles[action]})) {
        // Called for every action that has a button, not for unlocking alone, in spite of its
        // name.
        talents.UnlockTalentClicked();
    }
}

}  // namespace

void DrawTalentsTab(Gui& gui, Rect area, TownScene& town) {
    HallTalents& talents = town.hall.talents;
    DrawTreeButtons(gui, area.CutTop(124, 8), talents);
    // Read after the tree buttons, so the heading already names a tree that was tapped in this
    // draw.
    gui.Text(area.CutTop(64, 8), kTrees[talents.CurrentClass()].name, kCentredHeading);
    DrawPager(gui, "talents", area.CutBottom(theme::kTapSize, theme::kGap), talents.pages);
    // The index counts from 0 on each page, so TalentSlotClicked receives a place on the shown
    // page and not one in the whole tree.
    for (int i = 0; const TalentBase& talent : talents.pages.Shown()) {
        Rect card = area.Cell(i, 4, 3, 12);
        const bool unlocked = town.game.IsTownUnlocked(talent);
        if (DrawCard(gui, fmt::format("hall.talent.{}", i), card, unlocked)) talents.TalentSlotClicked(i);
        card = card.Inset(10, 18);
        DrawTalentTile(gui, card.CutTop(146, 4).Square(), talent, !unlocked);
        // The standing is cut from the bottom before the name is drawn, which leaves the name the
        // space between it and the tile.
        DrawStanding(gui, card.CutBottom(34), town.game, talent);
        gui.Text(card, talent.Name, {.size = 30, .font = Font::Title, .align = Align::Center});
        ++i;
    }
}

void DrawHallTalentPanel(Gui& gui, TownScene& town) {
    HallTalents& talents = town.hall.talents;
    // Must be called with a talent selected; DrawHallPanel checks that.
    const TalentBase& talent = *talents.SelectedTalent();
    const auto dialog = gui.Dialog("talent", {.title = talent.Name, .width = 920, .height = 833});
    Rect body = dialog.body;
    Rect top = body.CutTop(200, theme::kMargin);
    DrawTalentTile(gui, top.CutLeft(top.h, theme::kMargin), talent);
    gui.Text(top.CutTop(56), talent.Usage == Usages::ACTIVE ? "Active" : "Passive",
             {.size = 40, .color = theme::kGold, .font = Font::Title});
    // After the heading's 56, the 200 of the top leave 144, which is just three figures of 48.
    DrawFigures(gui, top, talent);
    // The button's strip is cut off first, so that the well behind the description ends above it.
    DrawAction(gui, body.CutBottom(theme::kButtonHeight, theme::kGap), town.game, talents);
    gui.Panel(body, PanelStyle::Well);
    gui.Text(body.Inset(24), SelectedTalentDesc(talent));
    if (dialog.closed) talents.CloseTalentInfoPanel();
}

}  // namespace ninefold
