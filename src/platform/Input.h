#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace ninefold {

// A finger and the mouse are the same pointer.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind = Kind::Move;
    Vec2 position;
    float scroll = 0;  // of the wheel: how far down the list to go
};

// What the player did since the last frame.
struct Input {
    std::vector<PointerEvent> pointer;
    std::string keys;  // lower-case letters
};

}  // namespace ninefold
