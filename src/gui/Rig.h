#pragma once

#include <string_view>
#include <vector>

#include "gui/Painter.h"

namespace ninefold {

// How a jointed drawing stands in one frame. Angles are degrees, clockwise as it was drawn.
struct Pose {
    // Turns a part, with all that hangs on it, on top of its own motion.
    struct Turn {
        std::string_view part;
        float degrees = 0;
    };
    // Takes a part's picture from another drawing: a hat.
    struct Swap {
        std::string_view part;
        std::string_view sprite;
    };
    // A drawing whose origin is at a part's grip; it turns with the part.
    struct Held {
        std::string_view part;
        std::string_view sprite;
        float degrees = 0;
        Color glow;
        bool inFront = false;  // over the hand, as a shield is
        Vec2 offset;           // from the grip, in the drawing's units
    };

    float time = 0;    // drives the idle motions; give each figure an offset of its own
    float strike = 0;  // from 0 to 1 through an attack: arms swing and jaws open
    bool facesLeft = false;
    float scale = 1;
    SpriteStyle style;
    Color pulseTint;  // where visible, the parts that pulse take it in place of the style's
    std::vector<Turn> turns;
    std::vector<Swap> swaps;
    std::vector<Held> held;
};

// Where things ended up, in the coordinates that the feet were given in.
struct RigPoints {
    Vec2 firepoint;
    std::vector<Transform> held;  // from each held drawing's own units, in the order of Pose::held
};

RigPoints DrawRig(Painter& painter, std::string_view sprite, Vec2 feet, const Pose& pose);

}  // namespace ninefold
