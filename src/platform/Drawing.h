#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace ninefold {

// A baked picture, trimmed to what is painted.
struct Bitmap {
    std::string file;
    std::string halfFile;  // the same at half size, which small windows load faster
    int pixelWidth = 0;
    Rect bounds;  // in the drawing's own units
    bool opaque = false;
};

enum class Motion { Still, Body, Head, Jaw, Arm, Wing, Tail, Float, Pulse };

struct DrawingPart {
    std::string id;
    Bitmap bitmap;
    Vec2 pivot;
    int parent = -1;  // an index into the drawing's parts
    Motion motion = Motion::Still;
    std::optional<Vec2> grip;
};

// One file of assets/art, or one glyph: see docs/art.md.
struct Drawing {
    Rect viewBox;
    Bitmap whole;
    std::vector<DrawingPart> parts;
    std::optional<Vec2> firepoint;
};

using Drawings = std::map<std::string, Drawing, std::less<>>;

}  // namespace ninefold
