#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/Color.h"
#include "platform/Drawing.h"

namespace ninefold {

enum class Font { Body, Bold, Title };

// Shapes have no place of their own, so that a canvas can keep one's pixels while it moves.
namespace shape {

// A rounded rectangle from the origin to `size`.
struct Box {
    Vec2 size;
    float radius = 0;
    Color fill;
    Color fillEnd;  // where visible, the fill runs to it: downward, or outward if `radial`
    bool radial = false;
    Color edge;
    float edgeWidth = 0;
};

// A bitmap stretched from the origin to `size`.
struct Picture {
    const Bitmap* bitmap = nullptr;
    Vec2 size;
    Color tint = kWhite;
    bool grey = false;
    bool silhouette = false;  // the outline filled with the tint
    float blur = 0;           // of a silhouette
};

// One line of text. The origin is the left end of its baseline.
struct Label {
    std::string text;
    Font font = Font::Body;
    float size = 0;
    float width = 0;
    Color color;
    Color outline;
};

// A round light about the origin that fades outward.
struct Light {
    float radius = 0;
    Color color;
};

// Filled, or with a `lineWidth` stroked from point to point.
struct Path {
    std::vector<Vec2> points;
    Color color;
    float lineWidth = 0;
};

}  // namespace shape

using Shape = std::variant<shape::Box, shape::Picture, shape::Label, shape::Light, shape::Path>;

struct DrawCommand {
    Shape shape;
    Transform transform;
    Rect clip;
    float alpha = 1;
    bool additive = false;
    bool preload = false;  // not shown: the canvas only gets ready to draw it, when it has time
};

// One frame, back to front.
using DrawList = std::vector<DrawCommand>;

}  // namespace ninefold
