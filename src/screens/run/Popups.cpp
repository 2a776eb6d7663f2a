/*
 * Draws three overlays: cards for gains, a card for an achievement, and a hint that bobs over a
 * control. The two kinds of card fade in and out by one shared function of their age and lifetime,
 * while the hint pulses with the Gui's clock for as long as it is drawn. Nothing is stored here:
 * positions and fades are worked out anew from the state passed in.
 */
#include "screens/run/Popups.h"

#include "gui/Tween.h"
#include "run/RunScene.h"
#include "screens/Cards.h"
#include "screens/run/Hud.h"
#include "state/Achievements.h"

namespace ninefold {
namespace {

constexpr float kPopupFade = 0.25f;
constexpr Vec2 kGainSize{122, 116};
constexpr float kGainRise = 30;     // as it comes and goes
constexpr float kLowestGain = 130;  // the middle of the lowest, below the stage's top, before it rises

// How far in a pop-up is: it comes at the start of its life and goes at the end.
float Presence(Duration age, Duration lifetime) {
    // The nearer end of the life counts: with a lifetime of 3 s, ages of 0.1 s and 2.9 s both give
    // 0.1 s, measured against the 0.25 s fade.
    return tween::Progress(Seconds(std::min(age, lifetime - age)).count(), kPopupFade);
}

}  // namespace

void DrawGainPopups(Gui& gui, const Rect& stage, const RunScene& run) {
    for (int position = 0; const Notification& gain : run.notifications.Live()) {
        const float presence = Presence(run.clock.Now() - gain.shownAt, Notifications::kLifetime);
        // Screen y grows downwards, so subtracting `gain.y` lifts the card. The last term adds up
        // to 30 more as presence grows and takes it back as the card goes.
        const Vec2 center{static_cast<float>(Notifications::XOf(position++)) + 12,
                          stage.y - static_cast<float>(gain.y) + 10 - kGainRise * tween::Out(presence)};
        // The fade lasts as long as this object, so it must stay a named variable; it ends with
        // each card.
        const auto faded = gui.Faded(presence);
        Rect card = Rect::Around(center, kGainSize.x, kGainSize.y);
        gui.Box(card, {.fill = theme::kInk.Faded(0.85f), .radius = theme::kRadius, .edge = theme::kBrass});
        card = card.Inset(8);
        // A label of up to five bytes, such as "-1000", keeps the body size; "-10000" has six and
        // is drawn smaller.
        gui.TextAt(card.CutBottom(34).Center(), gain.label,
                   {.size = gain.label.size() > 5 ? theme::kSmallText : theme::kBodyText,
                    .color = gain.label.starts_with('-') ? theme::kLossText : theme::kGain,
                    .font = Font::Bold,
                    .align = Align::Center,
                    .outline = true});
        gui.Sprite(card.Square(), gain.icon, {.tint = gain.icon.starts_with("glyph/") ? theme::kGold : kWhite});
    }
}

float BelowGainPopups(float stageTop) {
    // The lowest card's middle is 130 below the stage's top and half its height is 58, so its edge
    // is at 188, before the gap.
    return stageTop + kLowestGain + kGainSize.y / 2 + theme::kGap;
}

void DrawAchievementPopup(Gui& gui, const Rect& upperBar, const AchievementPopups& popups) {
    const AchievementPopups::Popup* popup = popups.Shown();
    if (!popup) return;
    const Achievement& achievement = *popup->achievement;
    const float presence = Presence(popups.ShownFor(), AchievementPopups::kLifetime);
    const auto faded = gui.Faded(presence);
    // The card starts 60 above its place and drops into it; when its life ends it goes back the
    // same way.
    const auto moved = gui.Moved({0, -60 * (1 - tween::Back(presence))});

    Rect card = upperBar.BottomPart(kUpperBarHeight).Inset(theme::kMargin, 0).Moved({0, 8});
    gui.Light(card.Inset(-70), theme::kGold.Faded(0.35f));
    gui.Panel(card, PanelStyle::Raised, theme::kGold);
    card = card.Inset(18);
    gui.Tile(card.CutLeft(card.h, 24), achievement.Sprite, {.color = theme::kExperience});
    Rect title = card.CutTop(56);
    const int levels = static_cast<int>(achievement.UnlockValues.size());
    // The stars take 48 for each level from the right, 144 for three, and the name gets the rest
    // of the line.
    DrawStars(gui, title.CutRight(48 * static_cast<float>(levels)).Inset(0, 6), popup->level, levels);
    gui.Text(title, achievement.Name, {.size = theme::kHeadingText, .color = theme::kGold, .font = Font::Title});
    gui.Text(card, DescribeAchievement(achievement, popup->level));
}

void DrawHint(Gui& gui, const Rect& target, std::string_view text) {
    const float pulse = tween::Wave(gui.Time(), 1.2f);
    {
        // The block ends this fade before the bubble is drawn, so only the ring pulses in opacity.
        const auto faded = gui.Faded(0.65f + 0.35f * pulse);
        gui.Box(target.Inset(-8), {.radius = theme::kRadius + 8, .edge = theme::kGold, .edgeWidth = 6});
    }
    const TextStyle style{.size = 36, .color = theme::kInk, .font = Font::Bold, .align = Align::Center};
    const auto bob = gui.Moved({0, 6 * pulse});
    const Vec2 tip{target.Center().x, target.y - 18};
    // The bubble's lower edge is 56 - 36 = 20 above the tip, while the tail begins 26 above it.
    // The overlap of 6, drawn afterwards, covers the bubble's edge where the two join.
    Rect bubble = Rect::Around(tip - Vec2{0, 56}, gui.Measure(text, style).x + 56, 72);
    // Only the bubble is pushed back onto the screen; the tail still points at the target. The
    // clamp needs a text short enough for the bubble and both gaps to fit the screen's width.
    bubble.x = std::clamp(bubble.x, theme::kGap, gui.Screen().w - theme::kGap - bubble.w);
    gui.Box(bubble, {.fill = theme::kGold, .radius = theme::kRadius, .edge = theme::kInk});
    gui.Polygon({tip, tip + Vec2{-22, -26}, tip + Vec2{22, -26}}, theme::kGold);
    gui.Text(bubble, text, style);
}

}  // namespace ninefold
