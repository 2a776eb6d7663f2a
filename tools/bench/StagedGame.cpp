// The game in its window and with its sound, played by the bot up to the busiest fight and then left to the player.
// `staged-game turn DIR` stops on the hero's first turn, `staged-game map DIR` on the map after the fight; a third
// argument gives the window's size.

#include <fmt/core.h>

#include "app/MainLoop.h"
#include "app/SystemClock.h"
#include "backends/online/OnlineBackends.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/Window.h"
#include "bench/autoplay/Autoplay.h"
#include "bench/autoplay/Scenarios.h"

namespace ninefold {
namespace {

// Every action on the way is shown, so that the caches are as full as a player's.
void PlayUpTo(std::string_view stop, Game& game, Window& window) {
    const int fight = BusiestFight().number;
    Autoplay autoplay(game, WinningSeed());
    const auto playUntil = [&](bool everyFrame, auto reached) {
        autoplay.HurryUntil([&] {
            const bool atRest = game.Run()->clock.Idle();
            if (everyFrame || atRest) window.Present();
            return atRest && reached();
        });
    };
    playUntil(false, [&] { return autoplay.Fight() == fight; });
    if (stop == "map") playUntil(true, [&] { return !game.Run()->combat.InCombat && game.Run()->panels.Empty(); });
}

void Stage(std::string_view stop, const std::filesystem::path& data, SDL_Point size) {
    BusiestFight();  // found first, so that the search's game is gone before this one begins
    MemoryFiles files = Veteran().files;
    OnlineBackends online(data, files, "", "");
    RasterCanvas canvas(ShareFolder() / "assets", 1, 1);
    const Video video;
    Window window(video, canvas, size.x, size.y);
    SdlAudio audio(ShareFolder() / "assets");
    MemoryLinks links;
    const SystemClock clock;
    Game game(Content(), {window.Drawn(), audio, files, links, clock, online.http, online.account, online.analytics});

    PlayUpTo(stop, game, window);
    fmt::print("ready\n");
    std::fflush(stdout);
    RunMainLoop(game, window);
}

}  // namespace
}  // namespace ninefold

int main(int argc, char** argv) {
    SDL_Point size{ninefold::Veteran().width, ninefold::Veteran().height};
    if ((argc != 3 && argc != 4) || (argc == 4 && std::sscanf(argv[3], "%dx%d", &size.x, &size.y) != 2)) {
        fmt::print(stderr, "usage: staged-game turn|map DATA_DIR [WIDTHxHEIGHT]\n");
        return EXIT_FAILURE;
    }
    ninefold::Stage(argv[1], argv[2], size);
}
