// The yardstick: a grey window of the game's size, shown the way the game's is: through the graphics card, unless
// SDL_RENDER_DRIVER is "software", or it names none and there is no card but one that Mesa emulates.

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string_view>

#include "backends/sdl/CardProbe.h"

// The size is WIDTHxHEIGHT, 540x960 if not given.
int main(int argc, char** argv) {
    int width = 540;
    int height = 960;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) return EXIT_FAILURE;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    const char* driver = ninefold::NamedDriver();
    // Asked while the window opens, as the game asks while it loads.
    const std::optional<ninefold::CardProbe> probe =
        driver ? std::nullopt : std::optional<ninefold::CardProbe>(std::in_place);
    SDL_Window* window =
        SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (!window) return EXIT_FAILURE;
    const bool card = probe ? !probe->Answer().empty() && !ninefold::EmulatesCard(probe->Answer())
                            : std::string_view(driver) != "software";
    SDL_Renderer* renderer = card ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer) {
        SDL_SetRenderDrawColor(renderer, 0x80, 0x80, 0x80, 0xff);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } else {
        SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0x808080);
        SDL_UpdateWindowSurface(window);
    }
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
