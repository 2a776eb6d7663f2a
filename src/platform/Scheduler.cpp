#include "platform/Scheduler.h"

#include <algorithm>

namespace ninefold {

Scheduler::~Scheduler() {
    while (!waiting_.empty()) {
        const Routine::Handle routine = waiting_.top().routine;
        waiting_.pop();
        routine.destroy();
    }
}

Scheduler::Awaiter Scheduler::NextFrame() {
    // A frame is no whole number of ticks, so its start is worked out from its number and never drifts.
    constexpr std::int64_t kTicksPerSecond = Duration(1s).count();
    const std::int64_t frame = now_.count() * kFramesPerSecond / kTicksPerSecond + 1;
    return {*this, Duration((frame * kTicksPerSecond + kFramesPerSecond - 1) / kFramesPerSecond)};
}

bool Scheduler::RunNext() {
    if (waiting_.empty()) return false;
    const Sleeper next = waiting_.top();
    waiting_.pop();
    now_ = next.wakeTime;
    try {
        next.routine.resume();
    } catch (...) {
        next.routine.destroy();  // a coroutine that throws on being resumed is left suspended at its end
        throw;
    }
    return true;
}

void Scheduler::RunUntilIdle() {
    while (!Idle()) RunNext();
}

void Scheduler::Enqueue(Duration wakeTime, Routine::Handle routine) {
    waiting_.push({wakeTime, nextTicket_++, routine});
}

void Scheduler::AdvanceTo(Duration time) {
    while (!waiting_.empty() && waiting_.top().wakeTime <= time) RunNext();
    now_ = std::max(now_, time);
}

}  // namespace ninefold
