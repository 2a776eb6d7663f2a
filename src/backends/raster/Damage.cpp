/*
 * Works out which parts of the picture differ from the last frame. Reset sizes the grid and has to
 * come first; Compare then hashes the marks of a frame into tiles and flags those whose hash is
 * new. Changed and ToDraw read these flags, so they speak of the latest Compare, while Forget
 * alters the stored hashes for the next one.
 */
#include "backends/raster/Damage.h"

#include <limits>

#include "platform/Hasher.h"

namespace ninefold {
namespace {

constexpr int kTileSize = 32;

struct TileRange {
    int first;
    int end;
};

// Rounds the start down and the end up, with the end exclusive: 30 to 70 gives first 0 and end (70
// + 31) / 32 = 3, so tiles 0, 1 and 2.
TileRange TilesOver(float from, float to) {
    return {static_cast<int>(from) / kTileSize, (static_cast<int>(to) + kTileSize - 1) / kTileSize};
}

// A run of tiles right under an equal one makes that one taller.
void AddRun(std::vector<Rect>& rects, const Rect& run) {
    const auto above = std::ranges::find_if(
        rects, [&](const Rect& rect) { return rect.x == run.x && rect.w == run.w && rect.Bottom() == run.y; });
    if (above == rects.end()) return rects.push_back(run);
    above->h += run.h;
}

}  // namespace

void Damage::Reset(int width, int height) {
    picture_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    columns_ = TilesOver(0, picture_.w).end;
    // A tile that no mark touches gets the look 0, so starting from 1 makes even empty tiles count
    // as changed.
    tiles_.assign(static_cast<std::size_t>(columns_) * TilesOver(0, picture_.h).end, Tile{.look = 1});
}

// Clipped to the picture: at a width of 100, the fourth column is only 4 pixels wide.
Rect Damage::TileRect(int column, int row) const {
    return Rect{static_cast<float>(column * kTileSize), static_cast<float>(row * kTileSize), kTileSize, kTileSize}
        .Intersection(picture_);
}

void Damage::Compare(const std::vector<Mark>& marks) {
    std::vector<Tile> tiles(tiles_.size());
    // Goes from front to back, so that a tile can ignore whatever lies behind a mark that fills
    // it. Bounds have to lie within the picture, as they are turned into tile indices unclipped.
    for (std::size_t index = marks.size(); index-- > 0;) {
        const Mark& mark = marks[index];
        if (mark.bounds.Empty()) continue;
        const TileRange rows = TilesOver(mark.bounds.y, mark.bounds.Bottom());
        const TileRange columns = TilesOver(mark.bounds.x, mark.bounds.Right());
        for (int row = rows.first; row < rows.end; ++row) {
            for (int column = columns.first; column < columns.end; ++column) {
                Tile& tile = tiles[row * columns_ + column];
                if (tile.hidesRest) continue;
                const Rect rect = TileRect(column, row);
                const Rect part = rect.Intersection(mark.bounds);
                // The covered part goes into the hash too, so a mark that moves within a tile
                // changes it.
                tile.look = Hasher::Of(tile.look, mark.look, part.Corner(), part.w, part.h);
                // The index falls with each round, so the last one written is the rearmost mark
                // that still shows.
                tile.lowestShown = index;
                tile.hidesRest = rect.Intersection(mark.solid) == rect;
            }
        }
    }
    // Has to run before the move, which overwrites the last frame's looks.
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i].changed = tiles[i].look != tiles_[i].look;
    tiles_ = std::move(tiles);
}

void Damage::Forget(const Rect& bounds) {
    const TileRange rows = TilesOver(bounds.y, bounds.Bottom());
    const TileRange columns = TilesOver(bounds.x, bounds.Right());
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) tiles_[row * columns_ + column].look = 1;
    }
}

std::vector<Rect> Damage::Changed() const {
    // The highest index passes the test against lowestShown in every tile, which leaves only the
    // test for a change.
    return ToDraw(std::numeric_limits<std::size_t>::max(), picture_);
}

std::vector<Rect> Damage::ToDraw(std::size_t index, const Rect& bounds) const {
    std::vector<Rect> rects;
    if (bounds.Empty()) return rects;
    const TileRange rows = TilesOver(bounds.y, bounds.Bottom());
    const TileRange columns = TilesOver(bounds.x, bounds.Right());
    for (int row = rows.first; row < rows.end; ++row) {
        const auto wanted = [&](int column) {
            const Tile& tile = tiles_[row * columns_ + column];
            return tile.changed && index >= tile.lowestShown;
        };
        for (int column = columns.first; column < columns.end; ++column) {
            if (!wanted(column)) continue;
            // Joins wanted neighbours in a row into one run; AddRun then stacks equal runs of
            // successive rows, so a changed block of 3 by 2 tiles gives one rectangle.
            Rect run = TileRect(column, row);
            while (column + 1 < columns.end && wanted(column + 1)) run.w += TileRect(++column, row).w;
            AddRun(rects, run.Intersection(bounds));
        }
    }
    return rects;
}

}  // namespace ninefold
