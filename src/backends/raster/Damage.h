#pragma once

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace ninefold {

// Finds what must be redrawn. The picture is cut into tiles, each summed up by a hash of all that shows in it;
// a tile with the same hash as in the last frame keeps its pixels. Rectangles are in whole pixels.
class Damage {
public:
    // One thing drawn.
    struct Mark {
        std::uint64_t look = 0;
        Rect bounds;
        Rect solid;  // where it hides all below it
    };

    // Everything counts as changed.
    void Reset(int width, int height);
    // `marks` runs from back to front.
    void Compare(const std::vector<Mark>& marks);
    // The next comparison counts this as changed.
    void Forget(const Rect& bounds);

    std::vector<Rect> Changed() const;
    // Where a mark has to be drawn: the changed tiles in which nothing hides it.
    std::vector<Rect> ToDraw(std::size_t index, const Rect& bounds) const;

private:
    struct Tile {
        std::uint64_t look = 0;
        std::size_t lowestShown = 0;
        bool hidesRest = false;
        bool changed = false;
    };

    Rect TileRect(int column, int row) const;

    Rect picture_;
    int columns_ = 0;
    std::vector<Tile> tiles_;
};

}  // namespace ninefold
