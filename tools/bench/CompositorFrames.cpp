// Every frame of the busiest fight, drawn through the window as the player sees it, at 60 a second. What counts is
// the time of the game's own thread: on a graphics card the rest is the card's. Run it under a display that can
// show the tallest window, e.g. xvfb-run -s "-screen 0 1200x2500x24"; Mesa's software OpenGL stands in for a card.

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "backends/sdl/Window.h"
#include "bench/autoplay/Autoplay.h"
#include "bench/autoplay/Scenarios.h"

namespace ninefold {
namespace {

constexpr std::array<SDL_Point, 3> kSizes{{{540, 960}, {1093, 1944}, {1080, 2400}}};

// In milliseconds.
double CpuTime(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

struct Spread {
    std::vector<double> frames;

    void Add(double milliseconds) { frames.push_back(milliseconds); }
    std::string Json() {
        std::ranges::sort(frames);
        const auto at = [&](double share) {
            return frames[static_cast<std::size_t>(static_cast<double>(frames.size() - 1) * share)];
        };
        return fmt::format(R"({{"median": {:.3f}, "p99": {:.3f}, "worst": {:.3f}}})", at(0.5), at(0.99), at(1));
    }
};

void Measure(const Video& video, SDL_Point size) {
    HeadlessGame::Setup setup = Veteran();
    setup.width = size.x;
    setup.height = size.y;
    HeadlessGame app(Content(), setup);
    Window window(video, app.canvas, size.x, size.y);
    if (!window.Composed()) throw std::runtime_error("no accelerated renderer");
    const int fight = BusiestFight().number;
    Autoplay autoplay(app.game, WinningSeed());
    autoplay.HurryUntil([&] { return autoplay.Fight() == fight; });
    window.Present();

    Spread thread;
    Spread composing;
    Spread process;
    while (autoplay.Fight() == fight) {
        const double threadStart = CpuTime(CLOCK_THREAD_CPUTIME_ID);
        const double processStart = CpuTime(CLOCK_PROCESS_CPUTIME_ID);
        window.TakeInput();
        autoplay.Act();
        app.player.Step();
        const double composingStart = CpuTime(CLOCK_THREAD_CPUTIME_ID);
        window.Present();
        const double end = CpuTime(CLOCK_THREAD_CPUTIME_ID);
        thread.Add(end - threadStart);
        composing.Add(end - composingStart);
        process.Add(CpuTime(CLOCK_PROCESS_CPUTIME_ID) - processStart);
    }
    fmt::print(R"({{"window": "{}x{}", "frames": {}, "thread_ms": {}, "composing_ms": {}, "process_ms": {}}})"
               "\n",
               size.x, size.y, thread.frames.size(), thread.Json(), composing.Json(), process.Json());
    std::fflush(stdout);
}

}  // namespace
}  // namespace ninefold

int main(int argc, char** argv) try {
    ninefold::BusiestFight();  // found before any window opens
    // Named, so that Mesa's OpenGL on the processor may stand in for a card.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    const ninefold::Video video;
    for (const SDL_Point size : ninefold::kSizes) {
        const std::string name = fmt::format("{}x{}", size.x, size.y);
        if (argc < 2 || std::find(argv + 1, argv + argc, name) != argv + argc) ninefold::Measure(video, size);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "compositor-benchmark: {}\n", error.what());
    return EXIT_FAILURE;
}
