/*
 * Carries filtered pixels and transforms over from one frame to the next. Use() reserves pixels
 * for a stamp that stood still and queues its entry, Fill() paints the queue, and Forget() drops
 * what went unused and moves on to the next frame. A queued entry points at its stamp, so Fill()
 * must run before Stamps::Trim(). Steady() compares each transform with the last frame's, and
 * EndFrame() makes this frame's transforms the ones to compare with.
 */
#include "backends/raster/Turned.h"

#include <cmath>

#include "backends/raster/Filtered.h"
#include "platform/Hasher.h"

namespace ninefold {
namespace {

// What a glow may lag behind, for each pixel that it is blurred by, where it cannot be told apart.
constexpr float kBlurredLag = 0.1f;

}  // namespace

void TurnedStamps::Reset(std::size_t budgetBytes) {
    entries_.clear();
    unfilled_.clear();
    unfilledPixels_ = 0;
    bytes_ = 0;
    budget_ = budgetBytes;
}

const TurnedStamps::Filtered* TurnedStamps::Use(std::uint64_t placed, const Stamp* stamp, const Transform& map,
                                                const Rect& picture) {
    const auto [found, added] = entries_.try_emplace(placed);
    Entry& entry = found->second;
    // A new entry's lastFrame of 0 would pass for the frame before frame 1, hence the test of
    // `added`. A second use within one frame counts as having stood too.
    const bool stood = !added && entry.lastFrame + 1 >= frame_;
    entry.lastFrame = frame_;
    // Also given without a stamp, and before Fill() has painted it, so an entry is queued only
    // once.
    if (entry.filtered) return &*entry.filtered;
    if (!stamp || !stood) return nullptr;

    // All that the filter may reach: a source pixel's neighbours on every side.
    const Rect reach = map.Apply(
        Rect{-1, -1, static_cast<float>(stamp->pixels.Width() + 2), static_cast<float>(stamp->pixels.Height() + 2)});
    // Rounded outwards to whole pixels, then cut to the picture: a reach from 10.3 to 14.2 takes
    // pixels 10 to 15, five wide.
    const float left = std::max(std::floor(reach.x), picture.x);
    const float top = std::max(std::floor(reach.y), picture.y);
    const float right = std::min(std::ceil(reach.Right()), picture.Right());
    const float bottom = std::min(std::ceil(reach.Bottom()), picture.Bottom());
    if (right <= left || bottom <= top) return nullptr;
    // Counted as Forget() takes it back: a product of floats strays beyond 2^24 pixels.
    const int width = static_cast<int>(right - left);
    const int height = static_cast<int>(bottom - top);
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
    // The entry stays unfiltered, and a later frame tries again.
    if (bytes_ + bytes > budget_) return nullptr;
    bytes_ += bytes;
    entry.filtered = Filtered{Pixels(width, height), {left, top}};
    entry.stamp = stamp;
    entry.map = map;
    unfilled_.push_back(&entry);
    unfilledPixels_ += bytes / sizeof(std::uint32_t);
    return &*entry.filtered;
}

void TurnedStamps::Forget() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->second.lastFrame == frame_) {
            ++entry;
            continue;
        }
        if (entry->second.filtered) bytes_ -= entry->second.filtered->pixels.Data().size_bytes();
        entry = entries_.erase(entry);
    }
    // Entries that were kept are now exactly one frame old, which Use() takes as having stood.
    ++frame_;
}

void TurnedStamps::Fill(Workers* workers) {
    const auto fill = [&](int index) {
        Entry& entry = *unfilled_[static_cast<std::size_t>(index)];
        Filtered& filtered = *entry.filtered;
        const Rect all{0, 0, static_cast<float>(filtered.pixels.Width()), static_cast<float>(filtered.pixels.Height())};
        // Moves the picture's pixels to the entry's own: with its corner at (100, 40), pixel (103,
        // 42) is painted at (3, 2).
        PaintFiltered(filtered.pixels, all, entry.stamp->pixels, Transform::Move(filtered.corner * -1) * entry.map, 1,
                      false);
        filtered.pixels.MarkDirty();
        entry.stamp = nullptr;
    };
    if (workers && unfilled_.size() > 1) {
        workers->Share(static_cast<int>(unfilled_.size()), fill);
    } else {
        for (std::size_t index = 0; index < unfilled_.size(); ++index) fill(static_cast<int>(index));
    }
    unfilled_.clear();
    unfilledPixels_ = 0;
}

void Steadier::Steady(Transform& transform, std::uint64_t key, const Rect& extent, const Transform& toPixels,
                      float blur) {
    const std::uint64_t nth = Hasher::Of(key, count_[key]++);
    if (const auto last = last_.find(nth); last != last_.end()) {
        const Transform before = toPixels * last->second;
        const Transform after = toPixels * transform;
        const auto moved = [&](Vec2 corner) { return (after.Apply(corner) - before.Apply(corner)).Length(); };
        const float most = std::max({moved(extent.Corner()), moved({extent.Right(), extent.y}),
                                     moved({extent.x, extent.Bottom()}), moved({extent.Right(), extent.Bottom()})});
        // What is held is stored again below, so small steps add up instead of drifting unseen: at
        // 0.1 pixels a frame and a least of 0.25, it holds twice and moves at 0.3.
        if (most < least_ + blur * kBlurredLag) transform = last->second;
    }
    now_[nth] = transform;
}

void Steadier::EndFrame() {
    last_.swap(now_);
    now_.clear();
    count_.clear();
}

void Steadier::Reset() {
    last_.clear();
    now_.clear();
    count_.clear();
}

}  // namespace ninefold
