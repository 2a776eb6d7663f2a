#pragma once

#include <deque>
#include <span>

#include "gui/Control.h"
#include "platform/Input.h"

namespace ninefold {

// Turns pointer events into taps, drags and scrolls of the controls that the player saw.
class Gestures {
public:
    // What happened in one frame, by control name.
    struct Outcome {
        std::string tapped;
        std::string slid;
        std::string released;
        std::string droppedOn;
        int dropped = 0;
        std::string scrolled;
        float scroll = 0;
    };

    // Takes one release a frame and keeps later events, so that every tap meets the screen left by the one before.
    void Update(std::span<const PointerEvent> events, const std::vector<Control>& controls);

    const Outcome& Now() const { return outcome_; }
    Vec2 Position() const { return position_; }
    bool Active() const { return phase_ != Phase::Idle || !waiting_.empty(); }
    bool Holds(std::string_view name) const;
    bool Drags(std::string_view name) const { return phase_ == Phase::Dragging && pressed_.name == name; }
    bool Dragging() const { return phase_ == Phase::Dragging; }
    bool Grips(std::string_view list) const { return phase_ != Phase::Idle && list_ == list; }

private:
    enum class Phase { Idle, Pressing, Sliding, Dragging, Scrolling };

    void Press(const std::vector<Control>& controls);
    void Move(Vec2 from);
    void Release(const std::vector<Control>& controls);
    void Scroll(const std::string& list, float distance);

    std::deque<PointerEvent> waiting_;
    Outcome outcome_;
    Phase phase_ = Phase::Idle;
    Control pressed_;
    std::string list_;
    Vec2 start_;
    Vec2 position_;
};

}  // namespace ninefold
