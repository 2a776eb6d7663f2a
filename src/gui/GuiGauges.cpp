/*
 * Draws bars, switches and sliders from shared parts: a trough, the liquid in it and a knob. Bar
 * and Toggle ease towards their value through memories kept by name, while Slider draws the value
 * as it is, so that the knob keeps up with the finger. Slider also writes the new value before it
 * draws, so the change shows in the same frame.
 */
#include "gui/Gui.h"
#include "gui/Tween.h"

namespace ninefold {
namespace {

using namespace theme;

constexpr float kKnobRadius = 30;
constexpr Vec2 kSwitchSize{128, 68};

void Trough(Painter& painter, const Rect& rect) {
    painter.Box(rect, {.fill = kWell, .radius = rect.h / 2, .edge = kInk, .edgeWidth = 4});
}

// The whole pill is drawn and clipped, so that its pixels serve every value.
void Liquid(Painter& painter, const Rect& trough, float fraction, Color color) {
    const Rect pill = trough.Inset(4);
    // The clip must stay in a named variable until both shapes are drawn. Its width alone depends
    // on the fraction, so the left end stays round even when little is left.
    const auto clip = painter.Clipped(pill.LeftPart(pill.w * fraction));
    painter.Box(pill, {.fill = color, .fillEnd = color.Darker(0.22f), .radius = pill.h / 2});
    painter.Fill(pill.Inset(pill.h / 3, pill.h / 8).TopPart(pill.h / 4), kWhite.Faded(0.26f), pill.h / 8);
}

void Knob(Painter& painter, Vec2 center, bool held) {
    painter.Circle(center, kKnobRadius, kInk);
    painter.Box(Rect::Around(center, 2 * kKnobRadius, 2 * kKnobRadius).Inset(4),
                {.fill = held ? kGold : kText, .fillEnd = Color(0xb99a5e), .radius = kKnobRadius});
}

}  // namespace

void Gui::Bar(std::string_view name, const Rect& rect, float fraction, const BarStyle& style) {
    // A comparison with NaN is false, which is how 0 / 0 ends up as 0.
    fraction = fraction > 0 ? std::min(fraction, 1.0f) : 0;  // also for 0 / 0
    const float shown = Ease(name, fraction, style.rate);
    const float trail = Ease(std::string(name) + ".trail", fraction, 4);
    Trough(*this, rect);
    // The trail follows at its own rate of 4 and is drawn first, so the liquid covers all but the
    // part just lost. On a rise that is faster than the trail, it lags behind and is left out.
    if (trail > shown) Liquid(*this, rect, trail, kText);
    Liquid(*this, rect, shown, style.color);
    // A bar 50 high asks for text of 36, which is then held between the small and the body size.
    const float size = std::clamp(std::floor(rect.h * 0.72f), kSmallText, kBodyText);
    Text(rect.Centered(rect.w, size), style.label,
         {.size = size, .font = Font::Bold, .align = Align::Center, .outline = true});
}

bool Gui::Toggle(std::string_view name, const Rect& rect, std::string_view label, bool on) {
    const Touch touch = Area(name, rect);
    Rect row = rect;
    const Rect track = row.CutRight(kSwitchSize.x, kGap).Centered(kSwitchSize.x, kSwitchSize.y);
    Text(row, label, {.size = 38});
    Plate(track, {.fill = on ? kGain.Darker(0.4f) : kWell, .radius = track.h / 2, .edge = on ? kGain : kRim});
    // Taking half the height off each side leaves the line between the centres of the rounded
    // ends: from 34 to 94 on a switch of 128 by 68.
    const Rect travel = track.Inset(track.h / 2);
    Knob(*this, {tween::Mix(travel.x, travel.Right(), Ease(name, on ? 1 : 0, 22)), travel.y}, touch.held);
    return touch.tapped;
}

SliderResult Gui::Slider(std::string_view name, const Rect& rect, float& value) {
    Register(name, rect, Control::Kind::Slide, true);
    // The track is shorter by a knob radius at each end, so the knob stays within the rectangle at
    // 0 and at 1.
    const Rect track = rect.Centered(rect.w - 2 * kKnobRadius, 30);
    SliderResult result{.released = gestures_.Now().released == name};
    if (gestures_.Now().slid == name) {
        // The pointer is in canvas coordinates, so the track is converted before they are
        // compared. On a track 400 wide that starts at 100, a pointer at 300 gives 0.5.
        const Rect onCanvas = state_.transform.Apply(track);
        const float wanted = std::clamp((gestures_.Position().x - onCanvas.x) / onCanvas.w, 0.0f, 1.0f);
        // The exchange stores the new value and gives back the old one, so a finger at rest
        // reports no change.
        result.changed = std::exchange(value, wanted) != wanted;
    }
    Trough(*this, track);
    Liquid(*this, track, value, kExperience);
    Knob(*this, {track.x + track.w * value, track.Center().y}, gestures_.Holds(name));
    return result;
}

}  // namespace ninefold
