/*
 * Holds the generator to a known number sequence, to half-open ranges and to a steady use of
 * draws, which is what makes a seed repeatable.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <climits>
#include <set>

namespace ninefold {
namespace {

TEST(Random, FollowsThePublishedPcgSequence) {
    Random random(42);
    for (const std::uint32_t published : {0xa15c02b7U, 0x7b47f409U, 0xba1d3330U}) {
        // A range of 2^30 keeps the top 30 of the 32 bits.
        EXPECT_EQ(random.Range(0, 1 << 30), static_cast<int>(published >> 2));
    }
}

TEST(Random, CoversItsRangeAndNoMore) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-2, 2));
        EXPECT_NEAR(random.Real(2, 3), 2.5, 0.5);
        // This span is wider than an int can hold.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

TEST(Random, AnEmptyRangeStillDraws) {
    Random empty(7), full(7);
    // An upside-down range returns its lower bound but still uses one draw, as Percent does.
    EXPECT_EQ(empty.Range(5, 3), 5);
    full.Percent();
    EXPECT_EQ(empty.Range(0, INT_MAX), full.Range(0, INT_MAX));
}

}  // namespace
}  // namespace ninefold
