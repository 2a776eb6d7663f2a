#include "backends/raster/Filtered.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ninefold {
namespace {

// Colours and see-through parts that change from pixel to pixel, as in a picture, with its edges filled to the brim.
Pixels Source() {
    Pixels source(37, 23);
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            const auto alpha = static_cast<std::uint32_t>((x * 40 + y * 17) % 256);
            const auto channel = [&](int seed) {
                return static_cast<std::uint32_t>((x * seed + y * 31) % 256) * alpha / 255;
            };
            source.Data()[y * source.Width() + x] = alpha << 24 | channel(13) << 16 | channel(29) << 8 | channel(7);
        }
    }
    source.MarkDirty();
    return source;
}

Pixels Background() {
    Pixels target(120, 100, true);
    for (std::size_t i = 0; i < target.Data().size(); ++i)
        target.Data()[i] = 0xff000000 | static_cast<std::uint32_t>(i * 2654435761U >> 8);
    target.MarkDirty();
    return target;
}

void PaintWithCairo(const Pixels& target, const Rect& clip, const Pixels& source, const Transform& map, float alpha,
                    bool additive) {
    const Pen pen = target.NewPen();
    cairo_rectangle(pen.get(), clip.x, clip.y, clip.w, clip.h);
    cairo_clip(pen.get());
    if (additive) cairo_set_operator(pen.get(), CAIRO_OPERATOR_ADD);
    const cairo_matrix_t matrix{map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y};
    cairo_set_matrix(pen.get(), &matrix);
    cairo_set_source_surface(pen.get(), source.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(pen.get(), alpha);
}

int Difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (const int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
    return most;
}

TEST(PaintFiltered, PaintsWhatCairoPaints) {
    const Pixels source = Source();
    const struct {
        const char* what;
        Transform map;
        float alpha;
        bool additive;
    } cases[] = {
        {"turned", Transform::Move({60, 20}) * Transform::Turn(31), 1, false},
        {"turned back, faded", Transform::Move({30, 50}) * Transform::Turn(-107), 0.45f, false},
        {"stretched", Transform::Move({4.3f, 7.7f}) * Transform::Scale({2.7f, 3.1f}), 1, false},
        {"shrunk and mirrored", Transform::Move({90, 10}) * Transform::Scale({-0.6f, 0.8f}), 0.8f, false},
        {"added, turned and stretched", Transform::Move({50, 30}) * Transform::Turn(12) * Transform::Scale({2, 1.5f}),
         0.7f, true},
    };
    // The clip cuts through the picture.
    const Rect clip{8, 5, 97, 81};
    const Pixels background = Background();
    for (const auto& [what, map, alpha, additive] : cases) {
        const Pixels byCairo = Background();
        const Pixels byUs = Background();
        PaintWithCairo(byCairo, clip, source, map, alpha, additive);
        PaintFiltered(byUs, clip, source, map, alpha, additive);
        int worst = 0;
        int changed = 0;
        for (std::size_t i = 0; i < byUs.Data().size(); ++i) {
            worst = std::max(worst, Difference(byCairo.Data()[i], byUs.Data()[i]));
            changed += background.Data()[i] != byUs.Data()[i];
        }
        // Cairo's own quicker way with a picture that is only stretched rounds a little differently.
        EXPECT_LE(worst, 3) << what;
        EXPECT_GT(changed, 300) << what;
    }
}

// Pixels are painted several at a time where the source allows; a column at a time they are painted one by one, which
// must come to the same, to the bit, at the source's edges and in its see-through parts alike.
TEST(PaintFiltered, PaintsTheSameOneByOneAsSeveralAtOnce) {
    const Pixels seeThrough = Source();
    Pixels opaque(seeThrough.Width(), seeThrough.Height(), true);
    std::copy(seeThrough.Data().begin(), seeThrough.Data().end(), opaque.Data().begin());
    opaque.MarkDirty();
    // Steps that fixed point holds exactly, so that each column starts where the whole row would have it.
    const Transform maps[] = {
        Transform::Move({4.25f, 7.5f}) * Transform::Scale({2, 4}),
        Transform::Move({100.75f, 3}) * Transform::Scale({-4, 1.25f}),
        Transform::Move({20, 90}) * Transform::Scale({0.5f, -2}),
    };
    const Rect clip{3, 2, 110, 95};
    for (const Pixels* source : {&seeThrough, static_cast<const Pixels*>(&opaque)}) {
        for (const Transform& map : maps) {
            for (const auto& [alpha, additive] : {std::pair{1.0f, false}, {0.6f, false}, {0.8f, true}}) {
                const Pixels atOnce = Background();
                const Pixels oneByOne = Background();
                PaintFiltered(atOnce, clip, *source, map, alpha, additive);
                for (float x = clip.x; x < clip.Right(); ++x)
                    PaintFiltered(oneByOne, {x, clip.y, 1, clip.h}, *source, map, alpha, additive);
                EXPECT_TRUE(std::ranges::equal(atOnce.Data(), oneByOne.Data()))
                    << (source == &opaque ? "opaque" : "see-through") << ", " << alpha << (additive ? ", added" : "");
            }
        }
    }
}

}  // namespace
}  // namespace ninefold
