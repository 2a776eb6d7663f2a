#pragma once

#include <SDL.h>

#include "backends/raster/RasterCanvas.h"
#include "driver/HeadlessGame.h"

namespace ninefold {

struct WindowSize {
    int width = 540;
    int height = 960;
};

// The size of window that the benchmarks draw in, as given on the command line.
const WindowSize& BenchmarkWindow();
// Before the first benchmark.
void ChooseBenchmarkWindow(WindowSize window);
// The veteran, in a window of that size.
const HeadlessGame::Setup& VeteranInWindow();

// Where the window's pixels go: a surface like the real window's, with no display behind it.
class Display {
public:
    explicit Display(const RasterCanvas& canvas);
    // Renders and copies what changed, as the window does.
    void Present(RasterCanvas& canvas, std::optional<std::chrono::milliseconds> patience);

private:
    Owned<SDL_Surface, SDL_FreeSurface> surface_;
};

}  // namespace ninefold
