#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace ninefold {

// Finds what must be redrawn. The picture is cut into tiles, each summed up by a hash of all that shows in it;
// a tile with the same hash as in the last frame keeps its pixels. Rectangles are in whole pixels.
//
// A changed tile also keeps its still layers: the pixels of the marks at its bottom that have stood the same for a
// few frames, such as the scenery under a figure that breathes. While those stay as they are, the tile is drawn from
// a copy of them, and only the marks above them are drawn again.
class Damage {
public:
    static constexpr int kTileSize = 32;
    static constexpr std::size_t kTilePixels = kTileSize * kTileSize;

    // One thing drawn.
    struct Mark {
        std::uint64_t look = 0;
        Rect bounds;
        Rect solid;  // where it hides all below it
    };
    // The pixels of a tile's still layers, kTileSize a row, where the tile's rectangle begins.
    struct Layers {
        Rect tile;
        std::uint32_t* pixels;
    };
    // A tile whose still layers are to be kept once all marks below `before` are drawn.
    struct Keeping {
        std::size_t before;
        Layers layers;
    };

    // Everything counts as changed, and nothing is kept.
    void Reset(int width, int height);
    // `marks` runs from back to front.
    void Compare(const std::vector<Mark>& marks);
    // The next comparison counts this as changed, and its tiles keep nothing of this frame.
    void Forget(const Rect& bounds);

    std::vector<Rect> Changed() const;
    // Where a mark has to be drawn: the changed tiles in which nothing hides it, and that it is not kept in.
    std::vector<Rect> ToDraw(std::size_t index, const Rect& bounds) const;
    // The changed tiles that begin with their still layers, before anything else is drawn in them.
    const std::vector<Layers>& Restored() const { return restored_; }
    // Where still layers are kept this frame, by `before`. Once in a frame, and Forget() no more after it.
    std::vector<Keeping> ToKeep();
    std::size_t KeptBytes() const { return keptTiles_ * kTilePixels * sizeof(std::uint32_t); }

private:
    // A mark's part of a tile.
    struct Layer {
        std::size_t index;
        std::uint64_t look;
    };
    struct Kept {
        std::uint32_t* pixels = nullptr;  // in the pool
        std::size_t count = 0;            // of the tile's layers, from the bottom
        std::uint64_t look = 0;
        int idleFrames = 0;
    };
    struct Tile {
        std::uint64_t look = 0;
        std::size_t lowestShown = 0;
        std::size_t drawnFrom = 0;  // the lowest mark drawn in it, above what is kept
        std::size_t common = 0;     // layers that were the same as in the frame before, from the bottom
        std::size_t keepBefore = 0;
        std::size_t keepCount = 0;
        std::uint64_t keepLook = 0;
        bool hidesRest = false;
        bool changed = false;
        bool keeps = false;
        bool forgotten = false;
    };

    Rect TileRect(int column, int row) const;
    void Choose(std::size_t tile);

    Rect picture_;
    int columns_ = 0;
    std::vector<Tile> tiles_;
    // Each tile's layers, from the top down, in this frame and in the one before.
    std::vector<std::vector<Layer>> layers_;
    std::vector<std::vector<Layer>> lastLayers_;
    std::vector<Kept> kept_;
    std::size_t keptTiles_ = 0;
    // Room for the still layers of a share of the tiles, touched only where they are used.
    std::unique_ptr<std::uint32_t[]> pool_;
    std::vector<std::uint32_t*> free_;
    std::vector<Layers> restored_;
};

}  // namespace ninefold
