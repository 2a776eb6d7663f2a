/*
 * Checks that shared pieces of work are each done once, that threads really work at the same time,
 * and that the text of a processor quota becomes a count. The results are read straight after
 * Share, which must therefore not return before its last piece is done.
 */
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
        // Waiting releases the mutex, which lets the other pieces in. After 30 seconds it gives
        // false, so too few threads fail the test instead of hanging it.
        together &= arrived.wait_for(lock, std::chrono::seconds(30), [&] { return waiting == 3; });
    });
    EXPECT_TRUE(together);
}

TEST(Workers, AreAsManyAsAQuotaAllowsRoundedUp) {
    // The quota is divided by the period and rounded up: 150000 / 100000 = 1.5 gives 2.
    for (const auto& [quota, processors] : std::initializer_list<std::pair<std::string_view, std::optional<int>>>{
             {"max 100000\n", std::nullopt},
             {"200000 100000\n", 2},
             {"150000 100000", 2},
             {"100001 100000", 2},
             {"50000 100000", 1},
             {"1000 100000", 1},
             {"-1\n 100000\n", std::nullopt},  // the older kind's two files
             {"400000\n 100000\n", 4},
             {"", std::nullopt},
             {" ", std::nullopt},
             {"200000 0", std::nullopt},
         }) {
        EXPECT_EQ(ProcessorsOfQuota(quota), processors) << quota;
    }
}

}  // namespace
}  // namespace ninefold
