#pragma once

#include <chrono>
#include <cstdint>
#include <queue>
#include <vector>

#include "platform/Routine.h"

namespace ninefold {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;
using Seconds = std::chrono::duration<float>;

// A virtual clock and the routines waiting on it. Those still waiting are destroyed with it.
class Scheduler {
public:
    static constexpr int kFramesPerSecond = 60;

    struct [[nodiscard]] Awaiter {
        Scheduler& scheduler;
        Duration wakeTime;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle routine) const { scheduler.Enqueue(wakeTime, routine); }
        void await_resume() const noexcept {}
    };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    template <class Rep, class Period>
    Awaiter Wait(std::chrono::duration<Rep, Period> delay) {
        return {*this, delay.count() > 0 ? now_ + std::chrono::round<Duration>(delay) : now_};
    }
    Awaiter NextFrame();

    // Wakes routines in time order, first come first served on ties; how time is sliced makes no difference.
    template <class Rep, class Period>
    void Advance(std::chrono::duration<Rep, Period> elapsed) {
        AdvanceTo(now_ + std::chrono::round<Duration>(elapsed));
    }
    // Jumps to the next wake-up and runs that one routine. False when nothing waits.
    bool RunNext();
    void RunUntilIdle();

    bool Idle() const { return waiting_.empty(); }
    Duration Now() const { return now_; }

private:
    struct Sleeper {
        Duration wakeTime;
        std::uint64_t ticket;
        Routine::Handle routine;

        bool operator>(const Sleeper& other) const {
            return wakeTime != other.wakeTime ? wakeTime > other.wakeTime : ticket > other.ticket;
        }
    };

    void Enqueue(Duration wakeTime, Routine::Handle routine);
    void AdvanceTo(Duration time);

    std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>> waiting_;
    Duration now_{};
    std::uint64_t nextTicket_ = 0;
};

}  // namespace ninefold
