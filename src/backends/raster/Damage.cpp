#include "backends/raster/Damage.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/Hasher.h"

namespace ninefold {
namespace {

constexpr std::size_t kNothing = std::numeric_limits<std::size_t>::max();
// Still layers not drawn from for this many frames are let go of.
constexpr int kMostIdleFrames = 40;
// Tiles that may keep still layers at once, of all the picture's: the waits of a fight use a fifth.
constexpr std::size_t kKeptShare = 3;

struct TileRange {
    int first;
    int end;
};

TileRange TilesOver(float from, float to) {
    return {static_cast<int>(from) / Damage::kTileSize,
            (static_cast<int>(to) + Damage::kTileSize - 1) / Damage::kTileSize};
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
    const auto count = static_cast<std::size_t>(columns_) * TilesOver(0, picture_.h).end;
    tiles_.assign(count, Tile{.look = 1});
    layers_.assign(count, {});
    lastLayers_.assign(count, {});
    kept_.assign(count, {});
    keptTiles_ = 0;
    pool_.reset();
    free_.clear();
    restored_.clear();
}

Rect Damage::TileRect(int column, int row) const {
    return Rect{static_cast<float>(column * kTileSize), static_cast<float>(row * kTileSize), kTileSize, kTileSize}
        .Intersection(picture_);
}

void Damage::Compare(const std::vector<Mark>& marks) {
    std::vector<Tile> tiles(tiles_.size());
    std::swap(layers_, lastLayers_);
    for (std::vector<Layer>& layers : layers_) {
        // What a crowded frame needed is let go of once it has passed.
        const std::size_t used = layers.size();
        layers.clear();
        if (layers.capacity() > 2 * used + 16) layers.shrink_to_fit();
    }
    for (std::size_t index = marks.size(); index-- > 0;) {
        const Mark& mark = marks[index];
        if (mark.bounds.Empty()) continue;
        const TileRange rows = TilesOver(mark.bounds.y, mark.bounds.Bottom());
        const TileRange columns = TilesOver(mark.bounds.x, mark.bounds.Right());
        for (int row = rows.first; row < rows.end; ++row) {
            for (int column = columns.first; column < columns.end; ++column) {
                const auto at = static_cast<std::size_t>(row * columns_ + column);
                Tile& tile = tiles[at];
                if (tile.hidesRest) continue;
                const Rect rect = TileRect(column, row);
                const Rect part = rect.Intersection(mark.bounds);
                const std::uint64_t look = Hasher::Of(mark.look, part.Corner(), part.w, part.h);
                layers_[at].push_back({index, look});
                tile.look = Hasher::Of(tile.look, look);
                tile.lowestShown = index;
                tile.hidesRest = rect.Intersection(mark.solid) == rect;
            }
        }
    }
    restored_.clear();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].changed = tiles[i].look != tiles_[i].look;
        tiles[i].common = tiles_[i].common;  // until Choose() finds this frame's
        tiles[i].drawnFrom = tiles[i].lowestShown;
    }
    tiles_ = std::move(tiles);
    for (std::size_t i = 0; i < tiles_.size(); ++i) Choose(i);
}

// Whether the tile begins with its still layers, and whether it keeps new ones. Layers are kept where they have been
// the same for three frames, so that one that changes every other frame is not kept and dropped by turns.
void Damage::Choose(std::size_t at) {
    Tile& tile = tiles_[at];
    Kept& kept = kept_[at];
    const std::vector<Layer>& now = layers_[at];
    const std::vector<Layer>& last = lastLayers_[at];
    const std::size_t count = now.size();
    const std::size_t lastCommon = tile.common;
    const auto bottomUp = [&](std::size_t position) -> const Layer& { return now[count - 1 - position]; };
    if (!tile.changed) {
        tile.common = count;
    } else {
        std::size_t common = 0;
        while (common < count && common < last.size() && bottomUp(common).look == last[last.size() - 1 - common].look) {
            ++common;
        }
        tile.common = common;
        const std::size_t wanted = std::min(common, lastCommon);
        std::uint64_t look = 0;
        bool restores = false;
        std::uint64_t wantedLook = 0;
        for (std::size_t position = 0; position < std::min(count, std::max(wanted, kept.count)); ++position) {
            look = Hasher::Of(look, bottomUp(position).look);
            if (position + 1 == kept.count) restores = kept.pixels && look == kept.look;
            if (position + 1 == wanted) wantedLook = look;
        }
        const std::size_t start = restores ? kept.count : 0;
        if (restores) {
            tile.drawnFrom = start < count ? bottomUp(start).index : kNothing;
            const int column = static_cast<int>(at) % columns_;
            const int row = static_cast<int>(at) / columns_;
            restored_.push_back({TileRect(column, row), kept.pixels});
            kept.idleFrames = 0;
        }
        if (wanted > start) {
            tile.keeps = true;
            tile.keepBefore = wanted < count ? bottomUp(wanted).index : kNothing;
            tile.keepCount = wanted;
            tile.keepLook = wantedLook;
        }
    }
    if (kept.pixels && ++kept.idleFrames > kMostIdleFrames) {
        free_.push_back(std::exchange(kept.pixels, nullptr));
        kept.count = 0;
        --keptTiles_;
    }
}

std::vector<Damage::Keeping> Damage::ToKeep() {
    std::vector<Keeping> keeping;
    for (std::size_t at = 0; at < tiles_.size(); ++at) {
        const Tile& tile = tiles_[at];
        if (!tile.keeps || tile.forgotten) continue;
        Kept& kept = kept_[at];
        if (!kept.pixels) {
            if (!pool_) {
                const std::size_t room = tiles_.size() / kKeptShare + 1;
                pool_.reset(new std::uint32_t[room * kTilePixels]);  // NOLINT: untouched until used
                for (std::size_t block = room; block-- > 0;) free_.push_back(pool_.get() + block * kTilePixels);
            }
            if (free_.empty()) continue;
            kept.pixels = free_.back();
            free_.pop_back();
            ++keptTiles_;
        }
        kept.count = tile.keepCount;
        kept.look = tile.keepLook;
        kept.idleFrames = 0;
        const int column = static_cast<int>(at) % columns_;
        const int row = static_cast<int>(at) / columns_;
        keeping.push_back({tile.keepBefore, {TileRect(column, row), kept.pixels}});
    }
    std::ranges::sort(keeping, {}, &Keeping::before);
    return keeping;
}

void Damage::Forget(const Rect& bounds) {
    const TileRange rows = TilesOver(bounds.y, bounds.Bottom());
    const TileRange columns = TilesOver(bounds.x, bounds.Right());
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) {
            Tile& tile = tiles_[row * columns_ + column];
            tile.look = 1;
            tile.forgotten = true;
        }
    }
}

std::vector<Rect> Damage::Changed() const {
    return ToDraw(kNothing, picture_);
}

std::vector<Rect> Damage::ToDraw(std::size_t index, const Rect& bounds) const {
    std::vector<Rect> rects;
    if (bounds.Empty()) return rects;
    const TileRange rows = TilesOver(bounds.y, bounds.Bottom());
    const TileRange columns = TilesOver(bounds.x, bounds.Right());
    for (int row = rows.first; row < rows.end; ++row) {
        const auto wanted = [&](int column) {
            const Tile& tile = tiles_[row * columns_ + column];
            return tile.changed && index >= tile.drawnFrom;
        };
        for (int column = columns.first; column < columns.end; ++column) {
            if (!wanted(column)) continue;
            Rect run = TileRect(column, row);
            while (column + 1 < columns.end && wanted(column + 1)) run.w += TileRect(++column, row).w;
            AddRun(rects, run.Intersection(bounds));
        }
    }
    return rects;
}

}  // namespace ninefold
