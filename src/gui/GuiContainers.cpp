/*
 * Draws scrolling lists and dialogs, which other widgets are drawn inside. Both return a view that
 * carries a Scope, and the clip, shift or fade applies while the caller keeps that scope alive. A
 * list stores its offset and speed in the memory under its name, and a dialog times its opening by
 * the age of its name, so both start afresh after a frame without them.
 */
#include "gui/Gui.h"
#include "gui/Tween.h"

namespace ninefold {
namespace {

using namespace theme;

constexpr float kScrollFriction = 4;
constexpr float kSlowestScroll = 20;
constexpr float kFastestScroll = 6000;
constexpr float kThumbWidth = 8;
constexpr float kShortestThumb = 60;

constexpr float kOpenSeconds = 0.16f;
constexpr float kOpenRise = 44;
constexpr float kGuardSeconds = 0.25f;
constexpr float kHeaderHeight = 100;
constexpr float kRuleHeight = 24;
constexpr float kRuleGap = 12;
constexpr float kDialogPadding = 36;
constexpr float kLowDialogMargin = 150;

void CornerStuds(Painter& painter, const Rect& rect, Color color) {
    for (const float x : {rect.x, rect.Right()}) {
        for (const float y : {rect.y, rect.Bottom()}) painter.Circle({x, y}, 8, color.Lighter(0.25f), kInk);
    }
}

}  // namespace

float Gui::ScrollOffset(std::string_view name, float limit, const ScrollOptions& options) {
    Memory& list = Remember(name);
    if (list.fresh) list.value = options.startAt;
    // The test uses the limit of the last frame, before it is replaced. If the limit grows from
    // 300 to 380, a list resting at 300 moves to 380, while one scrolled back to 200 stays there.
    if (options.followEnd && list.value >= list.limit - 1) list.value = limit;
    list.limit = limit;

    const float pulled = gestures_.Now().scrolled == name ? gestures_.Now().scroll : 0;
    list.value += pulled;
    if (gestures_.Grips(name)) {
        // Half of the old speed is kept, which smooths uneven steps. A finger that rests before
        // letting go halves the speed every frame, so the list does not fly off. A frame of no
        // length is left out, as it would divide by zero.
        if (deltaTime_ > 0) list.speed = tween::Mix(list.speed, pulled / deltaTime_, 0.5f);
        list.speed = std::clamp(list.speed, -kFastestScroll, kFastestScroll);
    } else if (std::abs(list.speed) > kSlowestScroll) {
        list.value += list.speed * deltaTime_;
        // The glide loses speed by time and not by frame: after a quarter of a second about 37
        // percent is left.
        list.speed *= std::exp(-kScrollFriction * deltaTime_);
        KeepAwake();
    }
    // This has to be tested before the clamp, which would hide that the list ran past its end.
    if (list.value < 0 || list.value > limit) list.speed = 0;
    return list.value = std::clamp(list.value, 0.0f, limit);
}

ScrollView Gui::Scroll(std::string_view name, const Rect& rect, float contentHeight, const ScrollOptions& options) {
    const float limit = std::max(0.0f, contentHeight - rect.h);
    const float offset = ScrollOffset(name, limit, options);
    if (limit > 0) {
        const Rect rail{rect.Right() + kThumbWidth / 2, rect.y, kThumbWidth, rect.h};
        // The thumb shows the visible share of the content: 600 of 2400 gives a thumb of 150. Long
        // lists stop at kShortestThumb.
        const Rect thumb = rail.TopPart(std::max(kShortestThumb, rect.h * rect.h / contentHeight));
        Fill(rail, kInk.Faded(0.6f), kThumbWidth / 2);
        Fill(thumb.Moved({0, (rail.h - thumb.h) * offset / limit}), kBrass.Lighter(0.25f), kThumbWidth / 2);
    }
    // The list is registered before its own clip and shift apply, and its index is taken while it
    // is still the last control. Anything registered in between would become the scroller instead.
    Register(name, rect, Control::Kind::Scroll, true);
    Scope scope = Clipped(rect);
    state_.scroller = static_cast<int>(controls_.size()) - 1;
    state_.transform = state_.transform * Transform::Move({0, -offset});
    return {std::move(scope), rect.TopPart(contentHeight), offset};
}

float DialogBodyWidth(float width) {
    return width - 2 * kDialogPadding;
}

// Rounded up with a little to spare, so that a body that just fits never scrolls.
float DialogHeight(float bodyHeight) {
    // This adds up what Dialog takes away from its frame above and below the body, so the two must
    // change together.
    return std::ceil(bodyHeight) + 1 + 2 * kMargin + kHeaderHeight + kRuleHeight + kRuleGap;
}

DialogView Gui::Dialog(std::string_view name, const DialogOptions& options) {
    // This comes first because it resets guarded_, which is set again below, and clears the
    // controls before the dialog adds its own.
    BlockBelow();
    const float age = Age(name);
    const float opened = tween::Out(tween::Progress(age, kOpenSeconds, -deltaTime_));
    // For the first quarter of a second the controls inside are registered as disabled, so a quick
    // second tap cannot hit a button that has just appeared.
    guarded_ = options.guarded && age < kGuardSeconds;
    if (age < kGuardSeconds) KeepAwake();

    // Drawn before the fade and the shift begin, so that the shade covers the whole screen while
    // the frame rises.
    Fill(Screen(), kInk.Faded(0.74f * opened));
    Scope scope = Faded(opened * 2);
    state_.transform = state_.transform * Transform::Move({0, kOpenRise * (1 - opened)});
    Rect frame = Screen().Centered(options.width, std::min(options.height, Screen().h - 2 * kMargin));
    // A low dialog is only ever moved down from the centre, never up.
    if (options.low) frame.y = std::max(frame.y, Screen().h - kLowDialogMargin - frame.h);
    // The top limit has the last word. The height is cut first, so that the foot stays clear of
    // the lower margin after the move.
    if (frame.y < options.top) {
        frame.h = std::min(frame.h, Screen().h - kMargin - options.top);
        frame.y = options.top;
    }
    Plate(frame, {.fill = kRaised, .fillEnd = kPanel, .radius = 30, .edge = options.edge, .edgeWidth = 5});
    CornerStuds(*this, frame.Inset(22), options.edge);

    Rect body = frame.Inset(kDialogPadding, kMargin);
    bool closed = false;
    if (options.closable || !options.title.empty()) {
        const Rect header = body.CutTop(kHeaderHeight);
        // Both sides give way to the close button, though it stands only on the right, so the
        // title stays centred.
        Text(header.Inset(options.closable ? kHeaderHeight + kGap : 0, 0), options.title,
             {.size = kTitleText, .color = kGold, .font = Font::Title, .align = Align::Center});
        if (options.closable) {
            // An inner scope keeps the silence to the close button. An outer silence remains in
            // force even if silentClose is off.
            const Scope quiet(*this);
            state_.silent |= options.silentClose;
            closed = CloseButton(std::string(name) + ".close", header.RightPart(kHeaderHeight));
        }
        Divider(body.CutTop(kRuleHeight, kRuleGap));
    }
    return {std::move(scope), body, closed};
}

bool Gui::CloseButton(std::string_view name, const Rect& rect) {
    const Touch touch = Area(name, rect);
    const Rect cross = rect.Centered(28, 28);
    Circle(rect.Center(), 42, kInk);
    Circle(rect.Center(), 39, touch.held ? kWell : kSelected, kBrass);
    Line(cross.Corner(), {cross.Right(), cross.Bottom()}, kText, 7);
    Line({cross.Right(), cross.y}, {cross.x, cross.Bottom()}, kText, 7);
    return touch.tapped;
}

}  // namespace ninefold
