/*
 * Drives the game frame by frame, at most about 60 a second and fewer while it rests, and tells it
 * how much time has passed.
 */
#include "app/MainLoop.h"

#include <thread>

#include "app/Game.h"
#include "backends/sdl/Window.h"

namespace ninefold {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Duration kFrame = 16'667us;
constexpr Duration kRestingFrame = 50ms;
// After a stall, or a while minimised, the game carries on where it was.
constexpr Duration kLongestStep = 100ms;

}  // namespace

void RunMainLoop(Game& game, Window& window) {
    Clock::time_point last = Clock::now();
    while (!window.Closed()) {
        const Clock::time_point now = Clock::now();
        const Duration elapsed = std::chrono::round<Duration>(now - std::exchange(last, now));
        game.Frame(window.TakeInput(), std::min(elapsed, kLongestStep));
        window.Present();

        // This part of the wait ignores input, so a stream of events cannot push the rate above 60
        // frames. A resting game then has up to 33 ms of its 50 left to wait for input.
        std::this_thread::sleep_until(now + kFrame);
        const Clock::time_point due = now + (game.Resting() ? kRestingFrame : kFrame);
        window.WaitForInput(std::chrono::floor<std::chrono::milliseconds>(due - Clock::now()));
    }
    game.Close();
}

}  // namespace ninefold
