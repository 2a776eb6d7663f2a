#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace ninefold {

inline int CoreCount() {
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
}

// Calls `work` with every index below `count`, and returns when all is done.
void InParallel(std::size_t count, int threads, const auto& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(threads);
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace ninefold
