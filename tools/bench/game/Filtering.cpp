// The canvas's own filter alone: a part of a figure turned or stretched onto a busy background.

#include <benchmark/benchmark.h>

#include "backends/raster/Filtered.h"

namespace ninefold {
namespace {

// A part the size the figures' are at 1093x1944: opaque in the middle, see-through at the rim, empty around it.
const Pixels& Part() {
    static const Pixels part = [] {
        Pixels source(160, 220);
        for (int y = 0; y < source.Height(); ++y) {
            for (int x = 0; x < source.Width(); ++x) {
                const double dx = (x - 80) / 70.0;
                const double dy = (y - 110) / 95.0;
                // An ellipse around (80, 110) with half-axes of 70 and 95: reach is 0 at the
                // centre and 1 on the edge.
                const double reach = dx * dx + dy * dy;
                // The ramp meets both sides without a step: 0.2 * 1275 is 255 at 0.8, about 127 at
                // 0.9, and 0 at 1.
                const auto alpha = static_cast<std::uint32_t>(reach < 0.8 ? 255 : reach < 1 ? (1 - reach) * 1275 : 0);
                const auto channel = [&](int seed) {
                    // Colours are multiplied by alpha: x 10, y 2 and seed 13 give 192, which an
                    // alpha of 127 brings down to 95.
                    return static_cast<std::uint32_t>((x * seed + y * 31) % 256) * alpha / 255;
                };
                source.Data()[y * source.Width() + x] = alpha << 24 | channel(13) << 16 | channel(29) << 8 | channel(7);
            }
        }
        source.MarkDirty();
        return source;
    }();
    return part;
}

// FilterPart picks a case by index, so the order here must match the names registered at the end.
const struct {
    Transform map;
    float alpha;
    bool additive;
} kCases[] = {
    {Transform::Move({200, 60}) * Transform::Turn(31), 1, false},
    {Transform::Move({150, 300}) * Transform::Turn(-107) * Transform::Scale({1.3f, 1.3f}), 0.6f, false},
    {Transform::Move({40, 30}) * Transform::Scale({2.4f, 1.7f}), 1, false},
    {Transform::Move({200, 150}) * Transform::Turn(12) * Transform::Scale({2, 2}), 0.7f, true},
};

void FilterPart(benchmark::State& state, int which) {
    const auto& [map, alpha, additive] = kCases[which];
    Pixels target(480, 480, true);
    // Scrambling the index gives opaque noise that is the same on every run. It is filled once,
    // outside the timing, so later iterations paint over the results of earlier ones.
    for (std::size_t i = 0; i < target.Data().size(); ++i)
        target.Data()[i] = 0xff000000 | static_cast<std::uint32_t>(i * 2654435761U >> 8);
    const Rect clip{0, 0, 480, 480};
    for ([[maybe_unused]] const auto iteration : state) {
        PaintFiltered(target, clip, Part(), map, alpha, additive);
        // Together with the next line, this keeps the compiler from dropping writes to pixels that
        // nothing reads.
        benchmark::DoNotOptimize(target.Data().data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(FilterPart, turned, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FilterPart, turned_back_grown_faded, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FilterPart, stretched, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FilterPart, added_turned_grown, 3)->Unit(benchmark::kMicrosecond);

}  // namespace ninefold
