#pragma once

#include <unordered_map>

#include "backends/raster/Stamps.h"

namespace ninefold {

// The turned and stretched stamps of a frame, filtered into pixels of their own, so that one that stays where it was is
// only copied again, however often what lies over it or under it changes. A stamp is kept from its second frame in
// the same place: one that moves every frame would only be filtered twice.
class TurnedStamps {
public:
    struct Filtered {
        Pixels pixels{1, 1};
        Vec2 corner;  // in whole pixels of the picture
    };

    // Forgets them all.
    void Reset(std::size_t budgetBytes);
    // Tells that this frame shows a stamp, placed as `placed` says. When it is to be drawn (`stamp` is given, with
    // `map` from its pixels to the picture's) and stood the same in the last frame too, gives its filtered pixels,
    // which Fill() makes.
    const Filtered* Use(std::uint64_t placed, const Stamp* stamp, const Transform& map, const Rect& picture);
    // Ends the frame's uses, and forgets what it did not use.
    void Forget();
    // How many pixels Fill() has to make.
    std::size_t Unfilled() const { return unfilledPixels_; }
    // Filters what Use() gave, on all the workers when they are given.
    void Fill(Workers* workers);
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        std::uint64_t lastFrame = 0;
        std::optional<Filtered> filtered;
        const Stamp* stamp = nullptr;  // until it is filtered
        Transform map;
    };

    std::vector<Entry*> unfilled_;
    std::size_t unfilledPixels_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 1;
    std::size_t budget_ = 0;
    std::size_t bytes_ = 0;
};

// Keeps each turned or stretched stamp where it stood in the last frame while it would move by less than a pixel's
// fraction, so that slow motion, such as a figure's breathing, is redrawn only as often as it shows.
class Steadier {
public:
    explicit Steadier(float leastPixels) : least_(leastPixels) {}

    // `extent` is the shape's, `toPixels` takes the transform's units to pixels; the nth stamp of a frame with a key
    // is compared with the nth of the last one. A stamp blurred by `blur` pixels may lag further behind.
    void Steady(Transform& transform, std::uint64_t key, const Rect& extent, const Transform& toPixels, float blur);
    void EndFrame();
    void Reset();

private:
    float least_;
    std::unordered_map<std::uint64_t, Transform> last_;
    std::unordered_map<std::uint64_t, Transform> now_;
    std::unordered_map<std::uint64_t, int> count_;
};

}  // namespace ninefold
