#pragma once

#include <functional>

#include "gui/Gui.h"
#include "platform/Scheduler.h"

namespace ninefold {

// Plays the player for tests and tools: finds controls by name and works them with real pointer events.
// Naming a control that is not on the screen throws std::runtime_error.
class GuiDriver {
public:
    using FrameFunction = std::function<void(const Input&, Duration)>;
    static constexpr Duration kFrame = 16'667us;

    // `frame` runs one frame of `gui`.
    GuiDriver(const Gui& gui, FrameFunction frame) : gui_(gui), frame_(std::move(frame)) {}

    void Step(const Input& input = {}) { frame_(input, kFrame); }
    // The default lets a dialog open and drop its guard.
    void Wait(Duration time = 300ms);

    // Null when there is none, also when a dialog blocks it.
    const Control* Find(std::string_view name) const;
    bool CanTap(std::string_view name) const;
    // Whether some line on the screen holds these words.
    bool Shows(std::string_view words) const;

    // These scroll to the control if they have to, and run on until the screen shows the result.
    void Tap(std::string_view name);
    void Drag(std::string_view from, std::string_view to);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

private:
    const Control& Get(std::string_view name) const;
    Vec2 Reach(std::string_view name);
    void Send(PointerEvent::Kind kind, Vec2 point, float scroll = 0) { Step({.pointer = {{kind, point, scroll}}}); }

    const Gui& gui_;
    FrameFunction frame_;
};

}  // namespace ninefold
