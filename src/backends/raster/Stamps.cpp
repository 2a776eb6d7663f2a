/*
 * Shapes are turned here into stamps, pixels at the canvas's scale, and kept under a hash of what
 * they look like, the most recently used first. Pictures pass through three steps: Plan looks in
 * the store, Fill loads and resizes while touching nothing but its order, so that it can run on
 * any thread, and Settle brings the result back on the thread that owns the store. Nothing is
 * dropped before Trim, so a frame makes its stamps, draws from them, and trims last. One large
 * picture may go on loading from one call to the next.
 */
#include "backends/raster/Stamps.h"

#include <unordered_set>

#include "backends/raster/Outlines.h"
#include "platform/Hasher.h"

namespace ninefold {
namespace {

constexpr float kOutlineShare = 0.11f;
constexpr int kOutlineCopies = 12;
constexpr std::size_t kLargestKeptSource = 60'000;
// A half-size file loads four times as fast, which is worth enlarging it by up to a tenth.
constexpr int kHalfFilePercent = 55;

// Two shapes with equal keys share one stamp, as the shapes themselves are not compared: whatever
// changes the pixels belongs in the key. A label's width is left out, since its stamp takes its
// size from the rendered letters.
std::uint64_t Key(const shape::Box& box) {
    return Hasher::Of(box.size, box.radius, box.fill, box.fillEnd, box.radial, box.edge, box.edgeWidth);
}
std::uint64_t Key(const shape::Picture& picture) {
    return Hasher::Of(picture.bitmap->file, picture.size, picture.tint, picture.grey, picture.silhouette, picture.blur);
}
std::uint64_t Key(const shape::Label& label) {
    return Hasher::Of(label.text, label.font, label.size, label.color, label.outline);
}
std::uint64_t Key(const shape::Light& light) {
    return Hasher::Of(light.radius, light.color);
}
std::uint64_t Key(const shape::Path& path) {
    return Hasher::Of(path.points, path.color, path.lineWidth);
}

Rect Extent(const shape::Box& box) {
    return {0, 0, box.size.x, box.size.y};
}
Rect Extent(const shape::Picture& picture) {
    return Rect{0, 0, picture.size.x, picture.size.y}.Inset(-picture.blur);
}
// The origin is on the baseline. A label of size 20 and width 100 gives {0, -20, 102, 25}, then 4
// more on every side, which is wider than the outline's 0.11 * 20 = 2.2.
Rect Extent(const shape::Label& label) {
    return Rect{0, -label.size, label.width * 1.02f, label.size * 1.25f}.Inset(-label.size / 5);
}
Rect Extent(const shape::Light& light) {
    return Rect{}.Inset(-light.radius);
}
// Needs at least one point. Half of the line's width lies outside the points.
Rect Extent(const shape::Path& path) {
    const auto [left, right] = std::ranges::minmax(path.points, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(path.points, {}, &Vec2::y);
    return Rect{left.x, top.y, right.x - left.x, bottom.y - top.y}.Inset(-path.lineWidth / 2);
}

}  // namespace

// The index keeps shapes of different types apart when their fields hash alike.
std::uint64_t KeyOf(const Shape& shape) {
    return std::visit([&](const auto& one) { return Hasher::Of(shape.index(), Key(one)); }, shape);
}

Rect ExtentOf(const Shape& shape) {
    return std::visit([](const auto& one) { return Extent(one); }, shape);
}

// Letting go of the picture being loaded waits for its thread, as the future comes from
// std::async. With a budget of 0, Trim then drops the stamps made for the former scale.
void Stamps::Reset(float scale, std::size_t budgetBytes) {
    loading_.reset();
    scale_ = scale;
    budget_ = 0;
    Trim();
    budget_ = budgetBytes;
}

// Drops the least recently used first. References from For and pointers from Find hold until this
// runs, so the store may exceed its budget in the meantime.
void Stamps::Trim() {
    while (bytes_ > budget_) {
        bytes_ -= entries_.back().second.pixels.Data().size_bytes();
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
}

const Stamp* Stamps::Find(std::uint64_t key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Moving the node to the front leaves its iterator valid, so the index needs no change.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
}

// The key must not be in the store yet: a second entry would take over the index while the first
// still counted in bytes_.
const Stamp& Stamps::Keep(std::uint64_t key, Stamp stamp) {
    bytes_ += stamp.pixels.Data().size_bytes();
    entries_.emplace_front(key, std::move(stamp));
    index_[key] = entries_.begin();
    return entries_.front().second;
}

template <class Drawn>
Stamp Stamps::Make(const Drawn& shape) const {
    const Rect extent = Extent(shape);
    // The corner records where the stamp lies from the shape's origin. A light of radius 10 at
    // scale 2 has its corner at (-20, -20), and its centre on pixel (20, 20).
    Stamp stamp{Pixels(ToPixels(extent.w), ToPixels(extent.h)), extent.Corner() * scale_};
    const Pen pen = stamp.pixels.NewPen();
    cairo_scale(pen.get(), scale_, scale_);
    cairo_translate(pen.get(), -extent.x, -extent.y);
    Trace(pen.get(), shape);
    return stamp;
}

const Stamp& Stamps::For(const Shape& shape) {
    const std::uint64_t key = KeyOf(shape);
    if (const Stamp* kept = Find(key)) return *kept;
    return Keep(key, std::visit([&](const auto& one) { return Make(one); }, shape));
}

Stamps::Order Stamps::Plan(const shape::Picture& picture) {
    const Bitmap& bitmap = *picture.bitmap;
    const int width = std::max(1, ToPixels(picture.size.x));
    const int height = std::max(1, ToPixels(picture.size.y));
    // For a bitmap 400 pixels wide the bound is 400 * 55 / 100 + 1 = 221: a picture 221 wide comes
    // from the half-size file, one 222 wide from the full one.
    const std::string& file = width <= bitmap.pixelWidth * kHalfFilePercent / 100 + 1 ? bitmap.halfFile : bitmap.file;
    const std::uint64_t fileKey = Hasher::Of(file);
    const Stamp* kept = Find(fileKey);
    return {&picture,
            KeyOf(Shape(picture)),
            fileKey,
            &file,
            width,
            height,
            ToPixels(picture.blur),
            kept ? &kept->pixels : nullptr};
}

// An exception is stored in the order, since this may run on another thread, and Settle throws it
// again on the caller's.
void Stamps::Fill(Order& order) try {
    const shape::Picture& picture = *order.picture;
    const auto sized = [&]() -> Pixels {
        if (order.kept) return order.kept->Resized(order.width, order.height);
        Pixels source = Pixels::Load(*order.file, picture.bitmap->opaque);
        // Small pictures come back in other sizes and tints; scenery is wanted once.
        if (source.Data().size() <= kLargestKeptSource) {
            Pixels resized = source.Resized(order.width, order.height);
            order.loaded = std::move(source);
            return resized;
        }
        const bool fits = source.Width() == order.width && source.Height() == order.height;
        return fits ? std::move(source) : source.Resized(order.width, order.height);
    };
    Pixels pixels = sized();
    if (picture.silhouette) {
        order.stamp = Stamp{pixels.Silhouette(picture.tint, order.blur), Vec2{-1, -1} * static_cast<float>(order.blur)};
    } else {
        // Tinted only after resizing, so that a source that is kept stays in its own colours for
        // other tints.
        pixels.Tint(picture.tint, picture.grey);
        order.stamp = Stamp{std::move(pixels)};
    }
} catch (...) {
    order.failure = std::current_exception();
}

Stamp Stamps::Settle(Order& order) {
    if (order.failure) std::rethrow_exception(order.failure);
    // Two orders planned together may both have loaded the same file; only the first source is
    // kept.
    if (order.loaded && !index_.contains(order.fileKey)) Keep(order.fileKey, {*std::move(order.loaded)});
    return *std::move(order.stamp);
}

Stamp Stamps::Make(const shape::Picture& picture) {
    Order order = Plan(picture);
    Fill(order);
    return Settle(order);
}

void Stamps::MakeMissing(const std::vector<const Shape*>& shapes, Workers& workers,
                         std::chrono::steady_clock::time_point deadline, bool waitForOne) {
    std::vector<Traced> traced;
    std::vector<Order> small;
    std::vector<Order> large;
    std::unordered_set<std::uint64_t> planned;
    for (const Shape* shape : shapes) {
        const std::uint64_t key = KeyOf(*shape);
        // A shape may appear several times in a frame, and is planned once. One still loading from
        // an earlier call is left to MakeLarge.
        if (index_.contains(key) || !planned.insert(key).second || (loading_ && loading_->order.key == key)) continue;
        const auto* picture = std::get_if<shape::Picture>(shape);
        if (!picture) {
            traced.push_back({shape, key});
            continue;
        }
        Order order = Plan(*picture);
        const bool isLarge =
            static_cast<std::size_t>(order.width) * static_cast<std::size_t>(order.height) > kLargestKeptSource;
        (isLarge ? large : small).push_back(std::move(order));
    }
    const std::size_t shared = traced.size() + small.size();
    // Not std::vector<bool>, whose neighbouring elements share a byte that several threads would
    // write at once.
    std::vector<char> begun(small.size());
    workers.Share(static_cast<int>(shared), [&](int piece) {
        const auto index = static_cast<std::size_t>(piece);
        if (index < traced.size()) {
            Traced& one = traced[index];
            try {
                one.stamp = std::visit([&](const auto& drawn) { return Make(drawn); }, *one.shape);
            } catch (...) {
                one.failure = std::current_exception();
            }
            return;
        }
        const std::size_t picture = index - traced.size();
        // The first picture ignores the deadline, so each call makes progress. The others are
        // checked only before they begin, and one that has begun is finished.
        if (picture > 0 && std::chrono::steady_clock::now() >= deadline) return;
        begun[picture] = true;
        Fill(small[picture]);
    });
    for (Traced& one : traced) {
        if (one.failure) std::rethrow_exception(one.failure);
        Keep(one.key, *std::move(one.stamp));
    }
    for (std::size_t index = 0; index < small.size(); ++index) {
        if (begun[index] && !index_.contains(small[index].key)) Keep(small[index].key, Settle(small[index]));
    }
    MakeLarge(large, !small.empty(), deadline, waitForOne);
}

// Scenery is loaded one picture at a time, or several would be in memory at once, twice over. A picture that the
// frame could not wait for goes on loading, and is kept by a later frame.
void Stamps::MakeLarge(std::vector<Order>& large, bool madeOne, std::chrono::steady_clock::time_point deadline,
                       bool waitForOne) {
    // The deadline counts only once something has been made.
    const auto timeLeft = [&] { return !madeOne || std::chrono::steady_clock::now() < deadline; };
    for (std::size_t next = 0;;) {
        const bool fresh = !loading_;
        if (fresh) {
            // Resizing a source that is kept is quick.
            for (; next < large.size() && large[next].kept && timeLeft(); ++next, madeOne = true) {
                Fill(large[next]);
                Keep(large[next].key, Settle(large[next]));
            }
            if (next == large.size() || !timeLeft()) return;
            Begin(std::move(large[next++]));
        }
        // Waits without limit only for a picture begun in this call, when nothing else was made
        // and the caller asked for one. Otherwise a timeout leaves it in loading_, where a later
        // call finds it.
        if (madeOne || !waitForOne || !fresh) {
            if (loading_->done.wait_until(deadline) == std::future_status::timeout) return;
        } else {
            loading_->done.wait();
        }
        // Taken out before settling, so that a failure does not leave a spent order behind in
        // loading_.
        const std::unique_ptr<Loading> loaded = std::move(loading_);
        if (!index_.contains(loaded->order.key)) Keep(loaded->order.key, Settle(loaded->order));
        madeOne = true;
    }
}

// The frame's shape may be gone before the thread is done, so the picture is copied and the order
// pointed at the copy. Both live on the heap, where their addresses stay the same. MakeLarge
// passes only orders without a kept source, which Trim could otherwise free during loading.
void Stamps::Begin(Order order) {
    loading_ = std::make_unique<Loading>(Loading{*order.picture, std::move(order), {}});
    loading_->order.picture = &loading_->picture;
    loading_->done = std::async(std::launch::async, [loading = loading_.get()] { Fill(loading->order); });
}

Stamp Stamps::Make(const shape::Label& label) const {
    const Fonts::Lettering letters = fonts_.Render(label.text, label.font, label.size * scale_);
    const float thickness = label.outline.Visible() ? label.size * scale_ * kOutlineShare : 0;
    // Size 20 at scale 2 gives a thickness of 4.4 and a border of 5, so a mask of 100 by 30 makes
    // a stamp of 110 by 40.
    const float border = std::ceil(thickness);
    const int borders = 2 * static_cast<int>(border);
    Stamp stamp{Pixels(letters.mask.Width() + borders, letters.mask.Height() + borders),
                {-border, -border - static_cast<float>(letters.baseline)}};
    const Pen pen = stamp.pixels.NewPen();
    SetColor(pen.get(), label.outline);
    // The outline is the mask drawn 12 times, 30 degrees apart on a circle as wide as the outline
    // is thick. The letters go on last, to cover the middle.
    for (int copy = 0; thickness > 0 && copy < kOutlineCopies; ++copy) {
        const Vec2 shift = Vec2::Polar(360.0f * static_cast<float>(copy) / kOutlineCopies, thickness);
        cairo_mask_surface(pen.get(), letters.mask.Surface(), std::round(border + shift.x),
                           std::round(border + shift.y));
    }
    SetColor(pen.get(), label.color);
    cairo_mask_surface(pen.get(), letters.mask.Surface(), border, border);
    return stamp;
}

}  // namespace ninefold
