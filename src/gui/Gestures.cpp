/*
 * Turns queued pointer events into one frame's outcome, steered by a phase that a press starts and
 * a release or cancel ends. Press copies the control under the pointer, Move decides whether the
 * press becomes a drag or a scroll, and Release compares what is under the pointer with what was
 * pressed. Controls are matched by name and copied, so nothing points into the caller's list after
 * an update.
 */
#include "gui/Gestures.h"

#include <utility>

namespace ninefold {
namespace {

// How far a finger may wander before a press is no longer a tap.
constexpr float kDragDistance = 26;

std::string ListOf(const Control* control, const std::vector<Control>& controls) {
    if (!control) return {};
    if (control->kind == Control::Kind::Scroll) return control->name;
    return control->scroller < 0 ? std::string() : controls[control->scroller].name;
}

}  // namespace

void Gestures::Update(std::span<const PointerEvent> events, const std::vector<Control>& controls) {
    outcome_ = {};
    waiting_.insert(waiting_.end(), events.begin(), events.end());
    while (!waiting_.empty()) {
        const PointerEvent event = waiting_.front();
        waiting_.pop_front();
        // The handlers read the new position_, and the old one is kept to measure the step of a
        // scroll.
        const Vec2 from = std::exchange(position_, event.position);
        switch (event.kind) {
            case PointerEvent::Kind::Down: Press(controls); break;
            case PointerEvent::Kind::Move: Move(from); break;
            case PointerEvent::Kind::Cancel: phase_ = Phase::Idle; break;
            case PointerEvent::Kind::Wheel:
                Scroll(ListOf(ControlAt(controls, position_), controls), event.scroll);
                break;
            // Returning here leaves later events queued. If two taps arrive together, the second
            // waits for the next update.
            case PointerEvent::Kind::Up: Move(from); return Release(controls);
        }
    }
}

bool Gestures::Holds(std::string_view name) const {
    if (pressed_.name != name) return false;
    // A plain press is held only while the pointer stays near the control, but a slider is held
    // wherever the pointer goes.
    return phase_ == Phase::Sliding || (phase_ == Phase::Pressing && pressed_.TouchArea().Contains(position_));
}

void Gestures::Press(const std::vector<Control>& controls) {
    const Control* control = ControlAt(controls, position_);
    // A disabled control leaves pressed_ without a name, yet its list is still noted below, so a
    // list can be scrolled from a disabled row.
    pressed_ = control && control->enabled ? *control : Control{};
    list_ = ListOf(control, controls);
    start_ = position_;
    phase_ = pressed_.kind == Control::Kind::Slide ? Phase::Sliding : Phase::Pressing;
    // With no distance covered this only reports a slide, so a slider reacts to the press itself.
    Move(position_);
}

void Gestures::Move(Vec2 from) {
    const Vec2 travel = position_ - start_;
    if (phase_ == Phase::Pressing && travel.Length() > kDragDistance) {
        // In a list, up and down scrolls, and sideways drags.
        if (pressed_.drag && (list_.empty() || std::abs(travel.x) > std::abs(travel.y))) {
            phase_ = Phase::Dragging;
        } else if (!list_.empty()) {
            phase_ = Phase::Scrolling;
            // The list catches up on the distance covered before the limit was passed: a press at
            // y 500 that reaches 470 scrolls by 30 at once.
            from = start_;
        }
    }
    if (phase_ == Phase::Scrolling) Scroll(list_, from.y - position_.y);
    if (phase_ == Phase::Sliding) outcome_.slid = pressed_.name;
}

void Gestures::Release(const std::vector<Control>& controls) {
    const Control* control = ControlAt(controls, position_);
    const bool onPressed = control && control->name == pressed_.name;
    // What was dragged may have vanished from the screen meanwhile, and then nothing is dropped.
    const bool sourceRemains = std::ranges::find(controls, pressed_.name, &Control::name) != controls.end();
    if (phase_ == Phase::Sliding) outcome_.released = pressed_.name;
    // A drag that ends where it began was a shaky tap.
    if (onPressed && (phase_ == Phase::Pressing || phase_ == Phase::Dragging)) outcome_.tapped = pressed_.name;
    if (control && !onPressed && sourceRemains && phase_ == Phase::Dragging) {
        outcome_.droppedOn = control->name;
        outcome_.dropped = pressed_.drag.value_or(0);
    }
    phase_ = Phase::Idle;
}

void Gestures::Scroll(const std::string& list, float distance) {
    // An outcome has room for one list, so a scroll of another list starts the sum again.
    if (outcome_.scrolled != list) outcome_.scroll = 0;
    outcome_.scrolled = list;
    outcome_.scroll += distance;
}

}  // namespace ninefold
