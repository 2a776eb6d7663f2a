#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace ninefold {

// Something the pointer can act on, as it was drawn in one frame.
struct Control {
    enum class Kind {
        Tap,
        Slide,     // follows the pointer from the moment it is pressed
        Scroll,    // a list; it takes over a drag that starts on its contents
        Backdrop,  // tapped like any other, but others may lie over it
    };

    std::string name;
    Rect rect;  // on the canvas
    Rect clip;
    Kind kind = Kind::Tap;
    bool enabled = true;
    std::optional<int> drag;  // what it hands over when dropped, if it can be dragged
    int scroller = -1;        // the index of the list that it lies in

    Rect Shown() const { return rect.Intersection(clip); }
    // A small control answers to a larger area than it covers.
    Rect TouchArea() const;
};

// The topmost control at a point, or null.
const Control* ControlAt(const std::vector<Control>& controls, Vec2 point);

// Names used twice, and controls that overlap, leave the screen or are too small to hit.
std::vector<std::string> AuditControls(const std::vector<Control>& controls, const Rect& screen);

}  // namespace ninefold
