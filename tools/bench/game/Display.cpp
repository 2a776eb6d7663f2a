/*
 * Keeps the window size that the benchmarks share, and gives them a surface in memory to which a
 * canvas's changed parts are copied.
 */
#include "bench/game/Display.h"

#include <stdexcept>

#include "bench/autoplay/Scenarios.h"

namespace ninefold {
namespace {

WindowSize& ChosenWindow() {
    static WindowSize window;
    return window;
}

}  // namespace

const WindowSize& BenchmarkWindow() {
    return ChosenWindow();
}

void ChooseBenchmarkWindow(WindowSize window) {
    ChosenWindow() = window;
}

const HeadlessGame::Setup& VeteranInWindow() {
    // Built on the first call and kept, so a size chosen after that has no effect here.
    static const HeadlessGame::Setup setup = [] {
        HeadlessGame::Setup veteran = Veteran();
        veteran.width = BenchmarkWindow().width;
        veteran.height = BenchmarkWindow().height;
        return veteran;
    }();
    return setup;
}

Display::Display(const RasterCanvas& canvas)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, canvas.Picture().Width(), canvas.Picture().Height(), 32,
                                              SDL_PIXELFORMAT_XRGB8888)) {
    if (!surface_) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
}

void Display::Present(RasterCanvas& canvas, std::optional<std::chrono::milliseconds> patience) {
    const std::vector<Rect> changed = canvas.Render(patience);
    SDL_LockSurface(surface_.get());
    // The rest of the surface keeps the pixels of earlier frames, so a Display must stay with one
    // canvas of unchanged size.
    canvas.CopyTo(changed, surface_->pixels, surface_->pitch);
    SDL_UnlockSurface(surface_.get());
}

}  // namespace ninefold
