#include "backends/sdl/Video.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "backends/sdl/Hush.h"

namespace ninefold {

Video::Video() {
    // The answer takes longer than the rest of the launch, so it is asked for first.
    if (!NamedDriver()) probe_.emplace();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // With no display SDL falls back on a window that nobody can see.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on");
    }
    // X11 takes changed rectangles straight from shared memory; OpenGL would only add a copy and a driver to load.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Video::~Video() {
    SDL_Quit();
}

}  // namespace ninefold
