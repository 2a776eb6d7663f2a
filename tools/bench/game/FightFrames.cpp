// Every frame of the busiest fight, at 60 a second and with no pause between the hero's actions. A rendered frame
// ends when its pixels are in a surface of the window's size.

#include <fmt/format.h>

#include "bench/autoplay/Autoplay.h"
#include "bench/autoplay/Scenarios.h"
#include "bench/game/Display.h"
#include "bench/game/Timing.h"

namespace ninefold {
namespace {

void BusiestFightFrame(benchmark::State& state, bool rendered) {
    const BusyFight& fight = BusiestFight();
    HeadlessGame app(Content(), VeteranInWindow());
    Display display(app.canvas);
    Autoplay autoplay(app.game, WinningSeed());
    autoplay.HurryUntil([&] { return autoplay.Fight() == fight.number; });
    display.Present(app.canvas, std::nullopt);

    std::vector<Timing> frames;
    for ([[maybe_unused]] const auto once : state) {
        while (autoplay.Fight() == fight.number) {
            frames.push_back(TimeOf([&] {
                autoplay.Act();
                app.player.Step();
                if (rendered) display.Present(app.canvas, RasterCanvas::kLivePatience);
            }));
        }
    }
    ReportSpread(state, frames);
    state.SetLabel(fmt::format("seed {}, fight {}, {:.0f} shapes: {}", WinningSeed(), fight.number,
                               fight.shapesPerFrame, fight.enemies));
}

BENCHMARK_CAPTURE(BusiestFightFrame, built, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusiestFightFrame, rendered, true)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ninefold
