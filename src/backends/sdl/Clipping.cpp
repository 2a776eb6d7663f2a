/*
 * Cuts convex polygons to a rectangle and appends what is left to a mesh as triangles. A polygon
 * beyond one side is dropped and one wholly within is copied as it is; others pass through one cut
 * per side, each taking the corners that the last one left. Only the two working buffers outlive a
 * call, one pair per thread.
 */
#include "backends/sdl/Clipping.h"

#include <array>
#include <cmath>

namespace ninefold {
namespace {

constexpr std::size_t kMostCorners = 16;

using Corners = std::vector<SDL_Vertex>;

SDL_Vertex Between(const SDL_Vertex& from, const SDL_Vertex& to, float share) {
    const auto mix = [&](float a, float b) { return a + (b - a) * share; };
    const auto part = [&](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(mix(a, b))); };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            {part(from.color.r, to.color.r), part(from.color.g, to.color.g), part(from.color.b, to.color.b),
             part(from.color.a, to.color.a)},
            {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
}

// Keeps what lies where `inside` is positive, a linear measure.
template <class Measure>
void Cut(const Corners& polygon, Corners& kept, Measure inside) {
    // `kept` must be another vector than `polygon`, which this would otherwise empty.
    kept.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const SDL_Vertex& from = polygon[index];
        const SDL_Vertex& to = polygon[(index + 1) % polygon.size()];
        const float a = inside(from.position);
        const float b = inside(to.position);
        if (a >= 0) kept.push_back(from);
        // The signs differ here, so the divisor is never zero and the share stays within 0 to 1:
        // measures of 3 and -1 cross at 0.75.
        if ((a >= 0) != (b >= 0)) kept.push_back(Between(from, to, a / (a - b)));
    }
}

}  // namespace

void AddClipped(std::span<const SDL_Vertex> polygon, const Rect& clip, Mesh& mesh) {
    bool within = true;
    std::array<bool, 4> outside{true, true, true, true};
    for (const SDL_Vertex& corner : polygon) {
        const SDL_FPoint point = corner.position;
        const std::array<bool, 4> beyond{point.x<clip.x, point.y<clip.y, point.x> clip.Right(), point.y> clip.Bottom()};
        for (std::size_t side = 0; side < beyond.size(); ++side) {
            within = within && !beyond[side];
            outside[side] = outside[side] && beyond[side];
        }
    }
    // An empty polygon leaves all four true and ends here too.
    if (outside[0] || outside[1] || outside[2] || outside[3]) return;

    thread_local Corners cut;
    thread_local Corners spare;
    cut.assign(polygon.begin(), polygon.end());
    if (!within) {
        cut.reserve(kMostCorners);
        Cut(cut, spare, [&](SDL_FPoint point) { return point.x - clip.x; });
        Cut(spare, cut, [&](SDL_FPoint point) { return point.y - clip.y; });
        Cut(cut, spare, [&](SDL_FPoint point) { return clip.Right() - point.x; });
        // After an even number of cuts the result is back in `cut`, which is read below.
        Cut(spare, cut, [&](SDL_FPoint point) { return clip.Bottom() - point.y; });
    }
    const auto first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), cut.begin(), cut.end());
    // A fan about the first corner, which needs the polygon convex: four corners give 0, 1, 2 and
    // 0, 2, 3, counted from `first`. Fewer than three give no triangle.
    for (int corner = 2; corner < static_cast<int>(cut.size()); ++corner) {
        mesh.indices.insert(mesh.indices.end(), {first, first + corner - 1, first + corner});
    }
}

}  // namespace ninefold
