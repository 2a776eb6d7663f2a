/*
 * Times a piece of work on the wall clock and the processor clock, then boils a list of such
 * timings down to the median, 99th percentile and worst of each as benchmark counters.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace ninefold {

// In milliseconds. Time on the processor is the steadier of the two on a busy machine.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

Timing TimeOf(auto work) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    const double cpu = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(), cpu};
}

// Needs at least one frame, because the ranks are worked out from count - 1. The list is taken by
// value since it is sorted afresh for each clock.
inline void ReportSpread(benchmark::State& state, std::vector<Timing> frames) {
    const auto count = static_cast<double>(frames.size());
    for (const auto& [name, clock] : {std::pair{"wall_", &Timing::wall}, {"cpu_", &Timing::cpu}}) {
        std::ranges::sort(frames, {}, clock);
        // The cast rounds the rank down to an index: of 200 frames, p99 gives 199 * 0.99 = 197.01,
        // so index 197, and the median index 99.
        for (const auto& [rank, share] : {std::pair{"median", 0.5}, {"p99", 0.99}, {"worst", 1.0}})
            state.counters[std::string(name) + rank] = frames[static_cast<std::size_t>((count - 1) * share)].*clock;
    }
    state.counters["frames"] = count;
}

}  // namespace ninefold
