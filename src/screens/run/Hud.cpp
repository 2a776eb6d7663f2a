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

constexpr float kLevelBarRate = 6.3F;  // a tenth of the way in each sixtieth of a second
constexpr float kPopupFade = 0.25F;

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

// How far in a pop-up is: it comes at the start of its life and goes at the end.
float Presence(Duration age, Duration lifetime) {
    return tween::Progress(Seconds(std::min(age, lifetime - age)).count(), kPopupFade);
}

}  // namespace

void DrawUpperBar(Gui& gui, const Rect& rect, const RunScene& run) {
    gui.Box(rect, {.fill = theme::kRaised, .fillEnd = theme::kPanel});
    gui.Fill(rect.BottomPart(4), theme::kBrass);
    Rect area = rect.BottomPart(kUpperBarHeight).Inset(theme::kMargin, 16);
    Rect stats = area.CutTop(54, 14);
    TextStyle style{.size = 40, .font = Font::Bold};
    const auto crowded = [&](const auto& entry) {
        return stats.h + 2 * theme::kGap + gui.Measure(run.characterSheet.Text(entry.first), style).x > entry.second;
    };
    if (std::ranges::any_of(kUpperStats, crowded)) {
        style.size = 32;
        stats = stats.Inset(0, 5);
    }
    for (const auto& [stat, width] : kUpperStats) {
        const StatIcon icon = IconOf(stat);
        gui.IconText(stats.CutLeft(width), icon.glyph, run.characterSheet.Text(stat), style, icon.color);
    }
    style.align = Align::Right;
    gui.IconText(stats, ResourceIcon(ResourceTypes::Coins), fmt::to_string(run.inventory.Purse().coins), style);
    DrawLevelBar(gui, area, run.skills);
}

void DrawStageCorner(Gui& gui, const Rect& stage, RunScene& run) {
    Rect row = stage.Inset(theme::kGap).TopPart(theme::kTapSize);
    const Rect toggle = row.CutRight(row.h);
    const bool on = run.unitDescription.InfoModeOn();
    const Touch touch = gui.Area("stage.info", toggle);
    gui.Circle(toggle.Center(), touch.held ? 37 : 41, on ? theme::kGold : theme::kInk.Faded(0.7F), theme::kBrass);
    gui.Sprite(toggle.Inset(24), "glyph/info", {.tint = on ? theme::kInk : theme::kText});
    if (touch) run.unitDescription.InfoModeBtnClicked();

    if (run.inventory.IsFull()) {
        const Rect icon = row.CutRight(row.h);
        gui.Circle(icon.Center(), 41, theme::kHealth.Darker(0.45F), theme::kLossText);
        gui.Sprite(icon.Inset(24), "glyph/knapsack", {.tint = theme::kText});
        gui.TextAt({icon.Center().x, icon.Bottom() + 6}, "Full",
                   {.size = theme::kSmallText, .font = Font::Bold, .align = Align::Center, .outline = true});
    }
    if (on) {
        gui.Text(row.Inset(theme::kGap, 0), "Tap a figure to learn about it",
                 {.color = theme::kGold, .font = Font::Bold, .align = Align::Right, .outline = true});
    }
}

void DrawSecret(Gui& gui, const Rect& stage, RoomEntry& rooms) {
    const std::optional<Secret>& secret = rooms.CurrentSecret();
    if (!secret) return;
    // Over the heads of the figures and under the corner's buttons, as far as the stage has room for both.
    const float top = stage.y + 185;
    const float bottom = std::max(top, stage.Bottom() - 600);
    const Vec2 place{tween::Mix(stage.x + 90, stage.Right() - 90, secret->x), tween::Mix(top, bottom, secret->y)};
    const Rect rect = Rect::Around(place, theme::kTapSize, theme::kTapSize);
    const float glint = tween::Wave(gui.Time(), 2.4F);
    gui.Sprite(rect.Moved({0, 5 * glint}), "ui/secret", {.alpha = 0.8F + 0.2F * glint});
    if (gui.Area("stage.secret", rect, {.enabled = rooms.CanTakeSecret()})) rooms.SecretClicked();
}

void DrawGainPopups(Gui& gui, const Rect& stage, const RunScene& run) {
    for (int position = 0; const Notification& gain : run.notifications.Live()) {
        const float presence = Presence(run.clock.Now() - gain.shownAt, Notifications::kLifetime);
        const Vec2 center{static_cast<float>(Notifications::XOf(position++)) + 12,
                          stage.y - static_cast<float>(gain.y) + 10 - 30 * tween::Out(presence)};
        const auto faded = gui.Faded(presence);
        Rect card = Rect::Around(center, 122, 116);
        gui.Box(card, {.fill = theme::kInk.Faded(0.85F), .radius = theme::kRadius, .edge = theme::kBrass});
        card = card.Inset(8);
        gui.TextAt(card.CutBottom(34).Center(), gain.label,
                   {.size = gain.label.size() > 5 ? theme::kSmallText : theme::kBodyText,
                    .color = gain.label.starts_with('-') ? theme::kLossText : theme::kGain,
                    .font = Font::Bold,
                    .align = Align::Center,
                    .outline = true});
        gui.Sprite(card.Square(), gain.icon, {.tint = gain.icon.starts_with("glyph/") ? theme::kGold : kWhite});
    }
}

void DrawAchievementPopup(Gui& gui, const Rect& upperBar, const AchievementPopups& popups) {
    const AchievementPopups::Popup* popup = popups.Shown();
    if (!popup) return;
    const Achievement& achievement = *popup->achievement;
    const float presence = Presence(popups.ShownFor(), AchievementPopups::kLifetime);
    const auto faded = gui.Faded(presence);
    const auto moved = gui.Moved({0, -60 * (1 - tween::Back(presence))});

    Rect card = upperBar.BottomPart(kUpperBarHeight).Inset(theme::kMargin, 0).Moved({0, 8});
    gui.Light(card.Inset(-70), theme::kGold.Faded(0.35F));
    gui.Panel(card, PanelStyle::Raised, theme::kGold);
    card = card.Inset(18);
    gui.Tile(card.CutLeft(card.h, 24), achievement.Sprite, {.color = theme::kExperience});
    Rect title = card.CutTop(56);
    const int levels = static_cast<int>(achievement.UnlockValues.size());
    DrawStars(gui, title.CutRight(48 * static_cast<float>(levels)).Inset(0, 6), popup->level, levels);
    gui.Text(title, achievement.Name, {.size = theme::kHeadingText, .color = theme::kGold, .font = Font::Title});
    gui.Text(card, DescribeAchievement(achievement, popup->level));
}

void DrawHint(Gui& gui, const Rect& target, std::string_view text) {
    const float pulse = tween::Wave(gui.Time(), 1.2F);
    {
        const auto faded = gui.Faded(0.65F + 0.35F * pulse);
        gui.Box(target.Inset(-8), {.radius = theme::kRadius + 8, .edge = theme::kGold, .edgeWidth = 6});
    }
    const TextStyle style{.size = 36, .color = theme::kInk, .font = Font::Bold, .align = Align::Center};
    const auto bob = gui.Moved({0, 6 * pulse});
    const Vec2 tip{target.Center().x, target.y - 18};
    Rect bubble = Rect::Around(tip - Vec2{0, 56}, gui.Measure(text, style).x + 56, 72);
    bubble.x = std::clamp(bubble.x, theme::kGap, gui.Screen().w - theme::kGap - bubble.w);
    gui.Box(bubble, {.fill = theme::kGold, .radius = theme::kRadius, .edge = theme::kInk});
    gui.Polygon({tip, tip + Vec2{-22, -26}, tip + Vec2{22, -26}}, theme::kGold);
    gui.Text(bubble, text, style);
}

}  // namespace ninefold
