/*
 * Draws what stays visible around the stage during a run: the bar of main stats, coins and level
 * above it, and on the stage the info toggle, the full-bag sign and the hidden secret. Values are
 * read from the run's controllers at the time of drawing, and taps go to the unit description or
 * the rooms. The corner is filled from the right, so what is shown there decides how much room the
 * hint has left.
 */
#include "screens/run/Hud.h"

#include <fmt/format.h>

#include "gui/Tween.h"
#include "run/RunScene.h"
#include "screens/Cards.h"
#include "screens/ResourceIcon.h"
#include "screens/run/StatIcons.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

// As an exponential approach: 1 - exp(-6.3 / 60) is about 0.1.
constexpr float kLevelBarRate = 6.3f;  // a tenth of the way in each sixtieth of a second

// Each with the width that it may take.
constexpr std::array<std::pair<SheetStats, float>, 4> kUpperStats{{{SheetStats::damage, 290},
                                                                   {SheetStats::armor, 170},
                                                                   {SheetStats::critChance, 170},
                                                                   {SheetStats::abilityPower, 180}}};

void DrawLevelBar(Gui& gui, Rect row, const SkillsController& skills) {
    const SkillTrack& track = skills.Tracks()[SkillType::Level];
    gui.Text(row.CutLeft(160, theme::kGap), fmt::format("Level {}", skills.SkillLevel(SkillType::Level)),
             {.size = 36, .font = Font::Title});
    const float fill = static_cast<float>(track.Prog) / static_cast<float>(track.ProgMax);
    gui.Bar(
        "upper.level", row.Centered(row.w, 40), fill,
        {.color = theme::kExperience, .label = fmt::format("{}/{}", track.Prog, track.ProgMax), .rate = kLevelBarRate});
}

}  // namespace

void DrawUpperBar(Gui& gui, const Rect& rect, const RunScene& run) {
    gui.Box(rect, {.fill = theme::kRaised, .fillEnd = theme::kPanel});
    gui.Fill(rect.BottomPart(4), theme::kBrass);
    // The background fills the whole of a higher bar, but the content keeps to the lowest 150
    // units. Inside the margins 118 remain: 54 for the stats, a gap of 14 and 50 for the level.
    Rect area = rect.BottomPart(kUpperBarHeight).Inset(theme::kMargin, 16);
    Rect stats = area.CutTop(54, 14);
    TextStyle style{.size = 40, .font = Font::Bold};
    // Estimates the width of an entry as a square icon of the row's height, two gaps and the text
    // at the present size.
    const auto crowded = [&](const auto& entry) {
        return stats.h + 2 * theme::kGap + gui.Measure(run.characterSheet.Text(entry.first), style).x > entry.second;
    };
    // One crowded entry shrinks all of them, so the row keeps a single text size. The inset also
    // lowers the row from 54 to 44, which makes the icons smaller.
    if (std::ranges::any_of(kUpperStats, crowded)) {
        style.size = 32;
        stats = stats.Inset(0, 5);
    }
    for (const auto& [stat, width] : kUpperStats) {
        const StatIcon icon = IconOf(stat);
        gui.IconText(stats.CutLeft(width), icon.glyph, run.characterSheet.Text(stat), style, icon.color);
    }
    // Set after the stats are drawn, because they share this style. The coins take the width that
    // the stats leave.
    style.align = Align::Right;
    gui.IconText(stats, ResourceIcon(ResourceTypes::Coins), fmt::to_string(run.inventory.Purse().coins), style);
    DrawLevelBar(gui, area, run.skills);
}

void DrawStageCorner(Gui& gui, const Rect& stage, RunScene& run, const std::optional<Rect>& marker) {
    Rect row = stage.Inset(theme::kGap).TopPart(theme::kTapSize);
    const Rect toggle = row.CutRight(row.h);
    const bool on = run.unitDescription.InfoModeOn();
    // The lambda confines the silence to this one area; the guard ends with it, and later areas
    // sound as usual.
    const Touch touch = [&] {
        const auto silent = gui.Silenced();  // the toggle makes no click
        return gui.Area("stage.info", toggle);
    }();
    gui.Circle(toggle.Center(), touch.held ? 37 : 41, on ? theme::kGold : theme::kInk.Faded(0.7f), theme::kBrass);
    gui.Sprite(toggle.Inset(24), "glyph/info", {.tint = on ? theme::kInk : theme::kText});
    if (touch) run.unitDescription.InfoModeBtnClicked();

    // Takes its square only when the bag is full, so otherwise the hint can reach up to the
    // toggle.
    if (run.inventory.IsFull()) {
        const Rect icon = row.CutRight(row.h);
        gui.Circle(icon.Center(), 41, theme::kHealth.Darker(0.45f), theme::kLossText);
        gui.Sprite(icon.Inset(24), "glyph/knapsack", {.tint = theme::kText});
        gui.TextAt({icon.Center().x, icon.Bottom() + 6}, "Full",
                   {.size = theme::kSmallText, .font = Font::Bold, .align = Align::Center, .outline = true});
    }
    if (on) {
        // Beside the toggle, else at the other end of the row, else under it: wherever the marker is not.
        constexpr std::string_view kHint = "Tap a figure to learn about it";
        const TextStyle style{.color = theme::kGold, .font = Font::Bold, .align = Align::Right, .outline = true};
        const Rect line = row.Inset(theme::kGap, 0);
        const float width = std::min(gui.Measure(kHint, style).x, line.w);
        const std::array places{line.RightPart(width), line.LeftPart(width), line.RightPart(width).Moved({0, row.h})};
        // The place is grown by a gap on all sides before the test, so the hint does not even
        // touch the marker. Without a marker the first place wins.
        const auto* place = std::ranges::find_if(places, [&](const Rect& place) {
            return !marker || marker->Intersection(place.Inset(-theme::kGap)).Empty();
        });
        // If the marker meets all three places, the hint goes beside the toggle after all.
        gui.Text(place != places.end() ? *place : places.front(), kHint, style);
    }
}

void DrawSecret(Gui& gui, const Rect& stage, RoomEntry& rooms) {
    const std::optional<Secret>& secret = rooms.CurrentSecret();
    if (!secret) return;
    // Over the heads of the figures and under the corner's buttons, as far as the stage has room for both.
    const float top = stage.y + 185;
    // On a stage 1000 high the secret may lie from 185 to 400 below the top. On one of 700 the
    // lower limit would be 100, so it is raised to 185 and the height no longer varies.
    const float bottom = std::max(top, stage.Bottom() - 600);
    const Vec2 place{tween::Mix(stage.x + 90, stage.Right() - 90, secret->x), tween::Mix(top, bottom, secret->y)};
    const Rect rect = Rect::Around(place, theme::kTapSize, theme::kTapSize);
    const float glint = tween::Wave(gui.Time(), 2.4f);
    gui.Sprite(rect.Moved({0, 5 * glint}), "ui/secret", {.alpha = 0.8f + 0.2f * glint});
    // The touch area stays still while the picture bobs.
    if (gui.Area("stage.secret", rect, {.enabled = rooms.CanTakeSecret()})) rooms.SecretClicked();
}

}  // namespace ninefold
