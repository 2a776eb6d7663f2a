#pragma once

#include <coroutine>

namespace ninefold {

// A fire-and-forget coroutine: `Explode();` runs at once, up to its first wait. An exception reaches whoever started
// or woke the routine. Take parameters by value unless they outlive the scheduler.
struct Routine {
    struct promise_type {
        Routine get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;
};

}  // namespace ninefold
