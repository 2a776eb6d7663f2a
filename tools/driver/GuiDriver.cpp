/*
 * Turns named controls into pointer events and sends them through the frame function, one frame
 * for each event. Names are looked up in the gui's current list of controls, and Reach turns a
 * name into a point where a press really lands on that control. Taps and drags end with one more
 * frame without input, so that the caller sees their effect.
 */
#include "driver/GuiDriver.h"

#include <stdexcept>

#include "gui/Tween.h"

namespace ninefold {
namespace {

using Kind = PointerEvent::Kind;

constexpr int kDragSteps = 4;
constexpr int kProbesPerSide = 7;

}  // namespace

// Rounds up to whole frames: the default 300 ms takes 18, as 17 frames cover only 283.339 ms.
void GuiDriver::Wait(Duration time) {
    for (Duration waited{}; waited < time; waited += kFrame) Step();
}

const Control* GuiDriver::Find(std::string_view name) const {
    const auto found = std::ranges::find(gui_.Controls(), name, &Control::name);
    return found == gui_.Controls().end() ? nullptr : &*found;
}

const Control& GuiDriver::Get(std::string_view name) const {
    if (const Control* control = Find(name)) return *control;
    std::string message = "no control " + std::string(name) + " among:";
    for (const Control& control : gui_.Controls()) message += ' ' + control.name;
    throw std::runtime_error(message);
}

bool GuiDriver::CanTap(std::string_view name) const {
    const Control* control = Find(name);
    return control && control->enabled;
}

bool GuiDriver::Shows(std::string_view words) const {
    return std::ranges::any_of(gui_.Texts(), [&](const std::string& line) { return line.find(words) != line.npos; });
}

Vec2 GuiDriver::Reach(std::string_view name) {
    // A centre outside the clip is scrolled by its distance from the middle of the scroller: a row
    // at y 900 in a list centred on 500 scrolls by 400.
    if (const Control& hidden = Get(name); hidden.scroller >= 0 && !hidden.clip.Contains(hidden.rect.Center())) {
        const Vec2 middle = gui_.Controls()[hidden.scroller].Shown().Center();
        Send(Kind::Wheel, middle, hidden.rect.Center().y - middle.y);
    }
    // The middle, unless another control lies over it.
    const Control& control = Get(name);
    const auto hits = [&](Vec2 point) { return ControlAt(gui_.Controls(), point) == &control; };
    if (hits(control.Shown().Center())) return control.Shown().Center();
    // Tries the centres of a 7 by 7 grid, 49 points in all, and takes the first that is free.
    for (int probe = 0; probe < kProbesPerSide * kProbesPerSide; ++probe) {
        const Vec2 point = control.Shown().Cell(probe, kProbesPerSide, kProbesPerSide).Center();
        if (hits(point)) return point;
    }
    throw std::runtime_error("the control " + std::string(name) + " is covered");
}

void GuiDriver::Tap(std::string_view name) {
    TapAt(Reach(name));
}

void GuiDriver::TapAt(Vec2 point) {
    Send(Kind::Down, point);
    Send(Kind::Up, point);
    Step();
}

void GuiDriver::Drag(std::string_view from, std::string_view to) {
    // Comes before the end point is read, because reaching the start can scroll.
    const Vec2 start = Reach(from);
    Drag(start, Get(to).Shown().Center());
}

void GuiDriver::Drag(Vec2 from, Vec2 to) {
    Send(Kind::Down, from);
    // Moves at a quarter, a half, three quarters and the full way. Without the cast, integer
    // division would leave the first three at the start.
    for (int step = 1; step <= kDragSteps; ++step)
        Send(Kind::Move, tween::Mix(from, to, static_cast<float>(step) / kDragSteps));
    Send(Kind::Up, to);
    Step();
}

}  // namespace ninefold
