/*
 * Draws one frame of the leaderboard: the view tabs, the ranked rows and the player's own row
 * beneath them. Taps go straight to Monument, and the rows, view and loading state are read back
 * from it, so nothing is kept here between frames. What does live on is the hero figure, which the
 * caller owns and lends by reference; it is made when a preview begins and dropped when there is
 * none. The sign-in button stands apart from the board and deals with GameServices alone.
 */
#include <fmt/format.h>

#include "gui/Tween.h"
#include "screens/town/EntryRow.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

constexpr int kRows = Leaderboard::kTopCount;
constexpr float kRowGap = 10;
constexpr Color kOwnRow{0x5a1c26};

void DrawViews(Gui& gui, const Rect& row, Monument& monument) {
    EnumArray<ScoreTimes, Tab> tabs{
        {{{"today", "Today"}, {"week", "This week"}, {"month", "This month"}, {"daily", "Daily run"}}}};
    for (const ScoreTimes view : EnumValues<ScoreTimes>) {
        // The current view stays enabled even when CanSelectView refuses it, so the marked tab is
        // not shown as disabled.
        tabs[view].enabled = view == monument.CurrentView() || monument.CanSelectView(view);
    }
    if (const auto tapped = gui.Tabs("monument", row, tabs, static_cast<int>(monument.CurrentView()))) {
        monument.SelectView(static_cast<ScoreTimes>(*tapped));
    }
}

// The whole row is the button that shows its hero.
void DrawEntryButton(Gui& gui, std::string_view name, Rect row, Monument& monument, const LeaderboardEntry& entry) {
    const Touch touch = gui.Area(name, row, {.enabled = monument.CanPreview(entry)});
    const bool own = monument.IsOwn(entry);
    if (own) {
        gui.Box(row,
                {.fill = kOwnRow.Lighter(touch.held ? 0.1f : 0), .radius = theme::kRadius, .edge = theme::kHealth});
    } else {
        gui.Panel(row, touch.held ? PanelStyle::Selected : PanelStyle::Raised);
    }
    // CutRight also shrinks row, so DrawEntryRow below gets what is left and the glyph keeps its
    // own strip of 84.
    gui.Sprite(row.CutRight(84).Centered(48, 48), own ? "glyph/person" : "glyph/magnifying-glass",
               {.tint = own ? theme::kText : theme::kQuiet});
    DrawEntryRow(gui, row, monument.RankOf(entry), &entry);
    if (touch) monument.PlayerInfoButtonClicked(entry);
}

void DrawList(Gui& gui, Rect area, Monument& monument) {
    const Rect ownRow = area.CutBottom(110);
    gui.Divider(area.CutBottom(44));
    for (int k = 0; k < kRows; ++k) {
        const Rect row = area.Row(k, kRows, kRowGap);
        if (k < std::ssize(monument.Scores())) {
            // The index keeps the row names apart. The player's entry can stand both here and in
            // the bottom row, which is why that one has a name of its own.
            DrawEntryButton(gui, fmt::format("monument.row.{}", k), row, monument, monument.Scores()[k]);
        } else {
            // With 3 scores, k = 3 is the first empty place and shows rank 4 with no entry.
            gui.Panel(row, PanelStyle::Well);
            DrawEntryRow(gui, row, k + 1, nullptr);
        }
    }
    if (const LeaderboardEntry* own = monument.OwnEntry()) {
        DrawEntryButton(gui, "monument.own", ownRow, monument, *own);
    } else {
        gui.Panel(ownRow, PanelStyle::Well);
        gui.Text(ownRow,
                 fmt::format("Score {} or more in a run to leave your name here.", OnlineServices::kLeastScorePosted),
                 kCaption);
    }
}

void DrawLoadScreen(Gui& gui, const Rect& area, bool failed) {
    gui.Panel(area, PanelStyle::Well);
    Rect middle = area.Centered(760, 320);
    const float pulse = failed ? 1 : 0.7f + 0.3f * tween::Wave(gui.Time(), 1.6f);
    gui.Sprite(middle.CutTop(170, theme::kMargin), failed ? "glyph/broken-tablet" : "glyph/sands-of-time",
               {.tint = theme::kQuiet, .alpha = pulse});
    gui.Text(middle, failed ? "The leaderboard cannot be reached.\nTry again later." : "Reading the names...",
             {.size = 38, .color = theme::kQuiet, .align = Align::Center, .top = true});
}

void DrawBoard(Gui& gui, TownController& hub, Monument& monument) {
    const auto dialog = gui.Dialog("monument", {.title = "Monument", .height = kTallPanel});
    Rect body = dialog.body;
    DrawViews(gui, body.CutTop(theme::kTapSize + 4, theme::kGap), monument);
    // Read after DrawViews has passed on a tap. The tabs are drawn whatever the state, so another
    // view can be tried while this one is loading or unreachable.
    if (monument.ListState() == ListStates::Shown) {
        DrawList(gui, body, monument);
    } else {
        DrawLoadScreen(gui, body, monument.ListState() == ListStates::Unreachable);
    }
    if (dialog.closed) hub.ClosePanel();
}

}  // namespace

void DrawMonumentPanel(Gui& gui, TownController& hub, Monument& monument, std::optional<HeroFigure>& figure) {
    DrawBoard(gui, hub, monument);
    if (!monument.Preview()) return figure.reset();  // the next hero inherits no stance and no sparks
    // A figure is built in the first frame of a preview and reused after that; a new one per frame
    // would lose its stance.
    DrawHeroPreviewPanel(gui, monument, figure ? *figure : figure.emplace());
}

void DrawSignInButton(Gui& gui, const Rect& rect, GameServices& services) {
    // Indexed by SignInStates, so the looks must keep that enum's order. The state changes label
    // and style, while a tap makes the same call in all four.
    static constexpr EnumArray<SignInStates, std::pair<std::string_view, ButtonStyle>> kLooks{{{
        {"Sign in", ButtonStyle::Blue},
        {"Signing in", ButtonStyle::Quiet},
        {"Offline", ButtonStyle::Quiet},
        {"Sign out", ButtonStyle::Green},
    }}};
    const auto& [label, style] = kLooks[services.State()];
    if (gui.Button("town.signIn", rect, label, {.style = style, .icon = "glyph/person", .textSize = 36})) {
        services.ConnectToGameServices();
    }
}

}  // namespace ninefold
