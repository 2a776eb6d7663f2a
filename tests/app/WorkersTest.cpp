#include "backends/raster/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace ninefold {
namespace {

TEST(Workers, DoEveryPieceOnceAndReturnWhenAllAreDone) {
    Workers workers(3);
    for (const int pieces : {0, 1, 2, 7, 300}) {
        std::vector<std::atomic<int>> done(static_cast<std::size_t>(pieces));
        workers.Share(pieces, [&](int piece) { ++done[static_cast<std::size_t>(piece)]; });
        for (int piece = 0; piece < pieces; ++piece) EXPECT_EQ(done[static_cast<std::size_t>(piece)], 1) << pieces;
    }
}

TEST(Workers, ShareTheWorkAmongThreads) {
    Workers workers(2);
    EXPECT_EQ(workers.Count(), 3);
    // Each piece waits for the other two, which only threads working at once can do.
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
    bool together = true;
    workers.Share(3, [&](int) {
        std::unique_lock lock(mutex);
        ++waiting;
        arrived.notify_all();
        together &= arrived.wait_for(lock, std::chrono::seconds(30), [&] { return waiting == 3; });
    });
    EXPECT_TRUE(together);
}

}  // namespace
}  // namespace ninefold
