/*
 * Drives coroutines on a simulated clock and checks when they wake, in which order, and what
 * happens to them on an exception or when the clock goes away. A routine runs at once up to its
 * first wait; after that it moves on when a test advances the scheduler.
 */
#include "platform/Scheduler.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace ninefold {
namespace {

Routine Tick(Scheduler& clock, Duration period, int times, char mark, std::string& log) {
    for (int i = 0; i < times; ++i) {
        log += mark;
        co_await clock.Wait(period);
    }
}

// The pointer is taken by value so that the suspended routine owns a share, which lets a test see
// from the count whether the routine was freed.
Routine CountFrames(Scheduler& clock, std::shared_ptr<int> frames) {
    for (;;) {
        co_await clock.NextFrame();
        ++*frames;
    }
}

Routine Fail(Scheduler& clock, bool waitFirst, [[maybe_unused]] std::shared_ptr<int> held) {
    if (waitFirst) co_await clock.Wait(1s);
    throw std::runtime_error("failed");
}

TEST(Scheduler, WakesInTheSameOrderHoweverTimeIsSliced) {
    for (const Duration slice : {1ms, 7ms, 250ms, 5000ms}) {
        Scheduler clock;
        std::string log;
        Tick(clock, 200ms, 4, 'a', log);
        Tick(clock, 300ms, 3, 'b', log);
        EXPECT_EQ(log, "ab");
        while (!clock.Idle()) clock.Advance(slice);
        // Marks fall at 0, 200, 400 and 600 ms for a, and at 0, 300 and 600 ms for b. At 600 b
        // comes first, because it began waiting at 300 and a at 400.
        EXPECT_EQ(log, "abababa");
    }
}

TEST(Scheduler, JumpsToTheNextWakeUp) {
    Scheduler clock;
    std::string log;
    Tick(clock, 1h, 2, 'a', log);
    EXPECT_TRUE(clock.RunNext());
    EXPECT_EQ(clock.Now(), 1h);
    clock.RunUntilIdle();
    EXPECT_EQ(clock.Now(), 2h);
    EXPECT_FALSE(clock.RunNext());
}

TEST(Scheduler, StepsSixtyFramesASecondAndTakesItsRoutinesWithIt) {
    const auto frames = std::make_shared<int>(0);
    {
        Scheduler clock;
        CountFrames(clock, frames);
        clock.Advance(100s);
    }
    // 100 s * 60 = 6000. Frames rounded to 16 ms would give 6250.
    EXPECT_EQ(*frames, 6000);
    EXPECT_EQ(frames.use_count(), 1);
}

TEST(Scheduler, PassesExceptionsOnAndFreesTheRoutine) {
    Scheduler clock;
    const auto held = std::make_shared<int>();
    // Before the first wait the exception reaches the caller; after it, whoever runs the clock.
    EXPECT_THROW(Fail(clock, false, held), std::runtime_error);
    Fail(clock, true, held);
    EXPECT_THROW(clock.RunUntilIdle(), std::runtime_error);
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace ninefold
