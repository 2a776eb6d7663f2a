#include "backends/raster/RasterCanvas.h"

#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <numeric>
#include <stdexcept>
#include <utility>

#include "backends/raster/Filtered.h"
#include "backends/raster/Manifest.h"
#include "backends/raster/Outlines.h"
#include "platform/Hasher.h"

namespace ninefold {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Color kLetterbox{0x0b0811};
constexpr std::size_t kLeastStampBytes = 12 << 20;
constexpr std::size_t kStampScreens = 6;   // as many as 12 MiB are in the smallest window, for the same share
constexpr std::size_t kTurnedScreens = 1;  // for turned stamps filtered beforehand, at most
// Pictures this large and larger get pages of their own.
constexpr int kLeastMappedBytes = 256 << 10;
// A turned stamp that would move by less than this many pixels stays where it was: slow motion is redrawn as often as
// it shows, and otherwise copied from what was filtered before.
constexpr float kLeastVisibleMove = 0.5f;
// A box with more area than this is quicker to draw than it is worth keeping.
constexpr float kLargestStampedBox = 60'000;
// Drawing is shared out in bands of whole rows, several for each thread, as changes gather in places.
constexpr int kBandsPerThread = 2;
constexpr int kBandStep = 16;
constexpr int kMostThreads = 8;
constexpr float kFilteringCost = 8;  // for each pixel, against 1 for copying one
// No band costs much less than this, and less than two is drawn by the rendering thread alone.
constexpr float kLeastBandCost = 256 * 256;
// Copying is shared out in pieces of rows, when there are enough of them.
constexpr int kCopiedRows = 64;
constexpr float kLeastSharedCopy = 256 * 256;

void SetMatrix(cairo_t* pen, const Transform& map) {
    const cairo_matrix_t matrix{map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y};
    cairo_set_matrix(pen, &matrix);
}

// False for a transform that flattens everything or holds no numbers; cairo would refuse all drawing after it.
bool HasArea(const Transform& map) {
    const float area = map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x;
    return std::abs(area) > 1e-4f && std::isfinite(area + map.origin.x + map.origin.y);
}

bool IsStamped(const Shape& shape) {
    const auto* box = std::get_if<shape::Box>(&shape);
    return box ? box->radial || box->size.x * box->size.y <= kLargestStampedBox
               : !std::holds_alternative<shape::Path>(shape);
}

// The part of a shape that nothing shows through.
Rect SolidPart(const Shape& shape) {
    if (const auto* box = std::get_if<shape::Box>(&shape)) {
        const bool opaque = box->fill.Opaque() && (box->fillEnd.Opaque() || !box->fillEnd.Visible());
        return opaque ? ExtentOf(shape).Inset(box->radius + (box->edge.Visible() ? box->edgeWidth : 0)) : Rect{};
    }
    const auto* picture = std::get_if<shape::Picture>(&shape);
    return picture && picture->bitmap->opaque && !picture->silhouette ? ExtentOf(shape) : Rect{};
}

}  // namespace

void RasterCanvas::ShareOneArena() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    // Pictures and frames get pages of their own, which go back to the system when they are let go of. Otherwise the
    // allocator would raise this bound with each picture freed, and place later ones among smaller blocks, where
    // what they leave is kept.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
#endif
}

RasterCanvas::RasterCanvas(const std::filesystem::path& assets, int width, int height)
    : drawings_(LoadManifest(assets)), fonts_(assets / "fonts"), steadier_(kLeastVisibleMove) {
    ShareOneArena();
    Resize(width, height);
}

// A picture still loading needs the formats held.
RasterCanvas::~RasterCanvas() {
    stamps_.Reset(scale_, 0);
}

const Drawing* RasterCanvas::FindDrawing(std::string_view sprite) const {
    const auto found = drawings_.find(sprite);
    return found == drawings_.end() ? nullptr : &found->second;
}

void RasterCanvas::Resize(int width, int height) {
    pixels_ = Pixels(width, height, true);
    const Vec2 window{static_cast<float>(pixels_.Width()), static_cast<float>(pixels_.Height())};
    scale_ = std::min(window.x / kCanvasWidth, window.y / kMinCanvasHeight);
    size_ = {kCanvasWidth, std::min(std::round(window.y / scale_), kMaxCanvasHeight)};
    corner_ = Rounded((window - size_ * scale_) * 0.5f);
    stamps_.Reset(scale_, std::max(kLeastStampBytes, kStampScreens * pixels_.Data().size_bytes()));
    turned_.Reset(kTurnedScreens * pixels_.Data().size_bytes());
    steadier_.Reset();
    damage_.Reset(pixels_.Width(), pixels_.Height());
}

void RasterCanvas::Show(const DrawList& frame) {
    const Rect everything = Rect{0, 0, size_.x, size_.y}.Inset(-corner_.x / scale_ - 4, -corner_.y / scale_ - 4);
    frame_.clear();
    frame_.push_back({shape::Box{.size = {everything.w, everything.h}, .fill = kLetterbox},
                      Transform::Move(everything.Corner()), everything});
    preloads_.clear();
    for (const DrawCommand& command : frame) {
        if (HasArea(command.transform)) (command.preload ? preloads_ : frame_).push_back(command);
    }
    if (preloads_.empty()) {
        preloadsDone_ = 0;
        preloadedShare_ = 1;
    }
}

Transform RasterCanvas::ToPixels(const Transform& transform) const {
    return Transform{{scale_, 0}, {0, scale_}, corner_} * transform;
}

// What is only moved lands on whole pixels: it stays sharp, and is copied rather than filtered.
void RasterCanvas::SnapToPixels(DrawCommand& command) const {
    if (!command.transform.OnlyMoves()) return;
    const Rect exact = ToPixels(command.transform).Apply(ExtentOf(command.shape));
    if (auto* box = std::get_if<shape::Box>(&command.shape)) {
        box->size = Vec2{std::max(Rounded(exact).w, 1.0f), std::max(Rounded(exact).h, 1.0f)} * (1 / scale_);
    }
    command.transform.origin = FromPixels(Rounded(ToPixels(command.transform).origin));
}

Damage::Mark RasterCanvas::MarkOf(const DrawCommand& command) const {
    const Transform& map = command.transform;
    const Rect picture{0, 0, static_cast<float>(pixels_.Width()), static_cast<float>(pixels_.Height())};
    const Rect clip = Rounded(ToPixels({}).Apply(command.clip)).Intersection(picture);
    // Filtering spreads a stamp by one of its own pixels, however much those are stretched.
    const Rect reach = ToPixels(map).Apply(ExtentOf(command.shape).Inset(-1 / scale_)).Inset(-1);
    const Rect solid = SolidPart(command.shape);
    const bool hides = !solid.Empty() && map.OnlyMoves() && command.alpha >= 1 && !command.additive;
    return {.look = Hasher::Of(KeyOf(command.shape), map.xAxis, map.yAxis, map.origin, command.alpha, command.additive),
            .bounds = Rounded(reach).Intersection(clip),
            .solid = hides ? Rounded(ToPixels(map).Apply(solid)).Intersection(clip) : Rect{}};
}

std::vector<Rect> RasterCanvas::Render(std::optional<std::chrono::milliseconds> patience) {
    const Clock::time_point deadline = patience ? Clock::now() + *patience : Clock::time_point::max();
    const bool waitForOne = patience && *patience <= std::chrono::milliseconds::zero();
    std::vector<Damage::Mark> marks;
    marks.reserve(frame_.size());
    for (DrawCommand& command : frame_) {
        if (IsStamped(command.shape) && !command.transform.OnlyMoves()) {
            const auto* picture = std::get_if<shape::Picture>(&command.shape);
            steadier_.Steady(command.transform, KeyOf(command.shape), ExtentOf(command.shape), ToPixels({}),
                             picture ? picture->blur * scale_ : 0);
        }
        SnapToPixels(command);
        marks.push_back(MarkOf(command));
    }
    steadier_.EndFrame();
    damage_.Compare(marks);

    std::vector<std::vector<Rect>> rects(frame_.size());
    std::vector<const Shape*> missing;
    for (std::size_t index = 0; index < frame_.size(); ++index) {
        rects[index] = damage_.ToDraw(index, marks[index].bounds);
        const Shape& shape = frame_[index].shape;
        if (!rects[index].empty() && IsStamped(shape) && !stamps_.Has(shape)) missing.push_back(&shape);
    }
    // Pictures that are not ready when the patience has run out wait, while scenery goes on loading; but one small
    // picture is always loaded, and with no patience at all, one of any size, so that even the slowest machine gets
    // them all. The other stamps are all made, on all the threads, before any is drawn.
    if (!missing.empty()) stamps_.MakeMissing(missing, Helpers(), deadline, waitForOne);
    std::vector<Job> jobs;
    const Rect picture{0, 0, static_cast<float>(pixels_.Width()), static_cast<float>(pixels_.Height())};
    for (std::size_t index = 0; index < frame_.size(); ++index) {
        const DrawCommand& command = frame_[index];
        const bool turned = IsStamped(command.shape) && !command.transform.OnlyMoves();
        const Transform& place = command.transform;
        const std::uint64_t placed =
            turned ? Hasher::Of(KeyOf(command.shape), place.xAxis, place.yAxis, place.origin) : 0;
        if (rects[index].empty()) {
            if (turned) turned_.Use(placed, nullptr, {}, picture);
        } else if (!IsStamped(command.shape)) {
            jobs.push_back({&command, std::move(rects[index]), nullptr});
        } else if (std::holds_alternative<shape::Picture>(command.shape) && !stamps_.Has(command.shape)) {
            damage_.Forget(marks[index].bounds);
        } else {
            const Stamp& stamp = stamps_.For(command.shape);
            jobs.push_back({&command, std::move(rects[index]), &stamp,
                            turned ? turned_.Use(placed, &stamp, StampToPixels(command, stamp), picture) : nullptr});
        }
    }
    turned_.Forget();
    // Like drawing, shared out only when there is enough for two bands.
    if (const auto unfilled = static_cast<float>(turned_.Unfilled()); unfilled > 0) {
        turned_.Fill(unfilled * kFilteringCost < 2 * kLeastBandCost ? nullptr : &Helpers());
    }
    DrawJobs(jobs);
    if (!preloads_.empty()) PreloadUntil(deadline, waitForOne);
    stamps_.Trim();
    return damage_.Changed();
}

void RasterCanvas::PreloadUntil(Clock::time_point deadline, bool waitForOne) {
    // Likewise at least a few, made on all the threads at once. A picture left for lack of time is the first next time.
    const auto batch = static_cast<std::size_t>(kBandsPerThread * Helpers().Count());
    std::vector<const Shape*> shapes;
    for (bool first = true; preloadsDone_ < preloads_.size() && (first || Clock::now() < deadline); first = false) {
        const std::size_t end = std::min(preloads_.size(), preloadsDone_ + batch);
        shapes.clear();
        for (std::size_t index = preloadsDone_; index < end; ++index) {
            SnapToPixels(preloads_[index]);
            if (IsStamped(preloads_[index].shape)) shapes.push_back(&preloads_[index].shape);
        }
        stamps_.MakeMissing(shapes, Helpers(), deadline, waitForOne);
        const auto made = [&](const DrawCommand& command) {
            return !IsStamped(command.shape) || stamps_.Has(command.shape);
        };
        while (preloadsDone_ < end && made(preloads_[preloadsDone_])) ++preloadsDone_;
    }
    preloadedShare_ = std::min(static_cast<float>(preloadsDone_) / static_cast<float>(preloads_.size()), 1.0f);
}

Workers& RasterCanvas::Helpers() {
    if (!workers_) {
        formats_ = std::make_unique<HeldFormats>();
        workers_ = std::make_unique<Workers>(std::clamp(UsableProcessors(), 1, kMostThreads) - 1);
    }
    return *workers_;
}

void RasterCanvas::DrawJobs(const std::vector<Job>& jobs) {
    const int height = pixels_.Height();
    // What each band of rows will cost, roughly: filtering is far slower than copying.
    std::vector<float> costs(static_cast<std::size_t>((height + kBandStep - 1) / kBandStep));
    for (const Job& job : jobs) {
        const float perPixel = job.filtered || (job.stamp && job.command->transform.OnlyMoves()) ? 1 : kFilteringCost;
        for (const Rect& rect : job.rects) {
            for (int row = static_cast<int>(rect.y) / kBandStep; row * kBandStep < rect.Bottom(); ++row) {
                const float rows = std::min(rect.Bottom(), static_cast<float>((row + 1) * kBandStep)) -
                                   std::max(rect.y, static_cast<float>(row * kBandStep));
                costs[row] += perPixel * rows * rect.w;
            }
        }
    }
    const float total = std::accumulate(costs.begin(), costs.end(), 0.0f);
    const int bands = std::min(static_cast<int>(total / kLeastBandCost), kMostThreads * kBandsPerThread);
    if (bands <= 1) {
        DrawBand(jobs, 0, height);
        pixels_.MarkDirty();
        return;
    }
    // Cut where the cost so far passes each share.
    std::vector<int> edges{0};
    float sum = 0;
    for (std::size_t row = 0; row < costs.size(); ++row) {
        sum += costs[row];
        if (sum >= total * static_cast<float>(edges.size()) / static_cast<float>(bands)) {
            edges.push_back(std::min(static_cast<int>(row + 1) * kBandStep, height));
        }
    }
    if (edges.back() < height) edges.push_back(height);
    Helpers().Share(static_cast<int>(edges.size()) - 1,
                    [&](int band) { DrawBand(jobs, edges[band], edges[band + 1]); });
    pixels_.MarkDirty();
}

void RasterCanvas::DrawBand(const std::vector<Job>& jobs, int top, int bottom) const {
    const OwnedSurface rows = pixels_.Rows(top, bottom);
    const Pen pen(cairo_create(rows.get()));
    const Rect band{0, static_cast<float>(top), static_cast<float>(pixels_.Width()), static_cast<float>(bottom - top)};
    std::vector<Rect> parts;
    for (const Job& job : jobs) {
        parts.clear();
        for (const Rect& rect : job.rects) {
            if (const Rect part = rect.Intersection(band); !part.Empty()) parts.push_back(part);
        }
        if (parts.empty()) continue;
        const DrawCommand& command = *job.command;
        if (job.stamp && !job.filtered && !command.transform.OnlyMoves()) {
            // Quicker than cairo for what is turned or stretched.
            cairo_surface_flush(rows.get());
            const Transform map = StampToPixels(command, *job.stamp);
            for (const Rect& part : parts) {
                PaintFiltered(pixels_, part, job.stamp->pixels, map, command.alpha, command.additive);
            }
            cairo_surface_mark_dirty(rows.get());
            continue;
        }
        cairo_save(pen.get());
        for (const Rect& part : parts) cairo_rectangle(pen.get(), part.x, part.y, part.w, part.h);
        cairo_clip(pen.get());
        if (command.additive) cairo_set_operator(pen.get(), CAIRO_OPERATOR_ADD);
        if (job.filtered) {
            // Only moved, by whole pixels.
            cairo_set_source_surface(pen.get(), job.filtered->pixels.Surface(), job.filtered->corner.x,
                                     job.filtered->corner.y);
            cairo_paint_with_alpha(pen.get(), command.alpha);
        } else if (job.stamp) {
            SetMatrix(pen.get(), StampToPixels(command, *job.stamp));
            cairo_set_source_surface(pen.get(), job.stamp->pixels.Surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BILINEAR);
            cairo_paint_with_alpha(pen.get(), command.alpha);
        } else {
            SetMatrix(pen.get(), ToPixels(command.transform));
            if (const auto* path = std::get_if<shape::Path>(&command.shape)) {
                Trace(pen.get(), *path, command.alpha);
            } else {
                Trace(pen.get(), std::get<shape::Box>(command.shape), command.alpha);
            }
        }
        cairo_restore(pen.get());
    }
}

// From the stamp's pixels to the picture's.
Transform RasterCanvas::StampToPixels(const DrawCommand& command, const Stamp& stamp) const {
    Transform map = Transform{command.transform.xAxis, command.transform.yAxis, ToPixels(command.transform).origin} *
                    Transform::Move(stamp.corner);
    if (map.OnlyMoves()) map.origin = Rounded(map.origin);
    return map;
}

void RasterCanvas::CopyTo(const std::vector<Rect>& rects, void* target, int pitch) {
    struct Piece {
        int x, y, width, height;
    };
    std::vector<Piece> pieces;
    float area = 0;
    for (const Rect& rect : rects) {
        area += rect.w * rect.h;
        for (int top = static_cast<int>(rect.y); top < static_cast<int>(rect.Bottom()); top += kCopiedRows) {
            pieces.push_back({static_cast<int>(rect.x), top, static_cast<int>(rect.w),
                              std::min(kCopiedRows, static_cast<int>(rect.Bottom()) - top)});
        }
    }
    const auto* from = reinterpret_cast<const std::uint8_t*>(pixels_.Data().data());
    const int stride = cairo_image_surface_get_stride(pixels_.Surface());
    const auto copy = [&](int index) {
        const Piece& piece = pieces[static_cast<std::size_t>(index)];
        for (int y = piece.y; y < piece.y + piece.height; ++y) {
            std::memcpy(static_cast<std::uint8_t*>(target) + y * pitch + 4 * piece.x, from + y * stride + 4 * piece.x,
                        4 * static_cast<std::size_t>(piece.width));
        }
    };
    if (area < kLeastSharedCopy) {
        for (std::size_t index = 0; index < pieces.size(); ++index) copy(static_cast<int>(index));
    } else {
        Helpers().Share(static_cast<int>(pieces.size()), copy);
    }
}

void RasterCanvas::SavePng(const std::filesystem::path& file) {
    Render();
    pixels_.SavePng(file);
}

}  // namespace ninefold
