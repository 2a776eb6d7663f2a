/*
 * Starts the game: it reads the options, opens the backends, hands them to Game as a Platform and
 * runs the main loop until the window closes. Play builds everything as locals in order of
 * dependence, so they are destroyed in reverse, the game before the backends it refers to.
 * Exceptions end up in main, which prints them and returns a failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <future>

#include "app/Folders.h"
#include "app/Game.h"
#include "app/MainLoop.h"
#include "app/SystemClock.h"
#include "backends/content/CatalogueLoader.h"
#include "backends/files/DiskFiles.h"
#include "backends/online/OnlineBackends.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlLinks.h"
#include "backends/sdl/Window.h"

namespace ninefold {
namespace {

struct Options {
    std::string dataDirectory;
    std::string server;
    // Stays 0 by 0 unless --window is given.
    std::pair<int, int> windowSize;
};

// The app keeps references to `options`, which must therefore live until parsing is done.
void Describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Ninefold " NINEFOLD_VERSION);
    app.add_option("--data-dir", options.dataDirectory, "Where saves and config.json are kept")->type_name("DIR");
    app.add_option("--server", options.server, "A leaderboard server, in place of this device's own")->type_name("URL");
    app.add_option("--window", options.windowSize, "The window's first size")
        ->delimiter('x')
        ->check(CLI::Range(200, 8000).description(""))
        ->type_name("WIDTHxHEIGHT");
}

void Play(const Options& options) {
    // Comes first, as config.json is looked for in this directory.
    const std::filesystem::path data = PrepareDataDirectory(options.dataDirectory);
    DiskFiles files(data);
    const Config config = LoadConfig(files);
    const std::filesystem::path share = ShareFolder();
    // The assets load while the display is being opened, and the graphics card is asked about.
    auto loading =
        std::async(std::launch::async, [&] { return std::make_unique<RasterCanvas>(share / "assets", 1, 1); });
    // Should something throw before `loading` is read, its destructor waits for the thread, which
    // still uses `share`.
    const Video video;
    const Catalogue catalogue = LoadCatalogue(share / "content");

    // Outlives the window, which is gone while a last score is still on its way.
    OnlineBackends online(data, files, options.server.empty() ? config.server : options.server, config.displayName);
    // Waits for the assets; an exception from loading them is thrown again here.
    const std::unique_ptr<RasterCanvas> canvas = loading.get();
    Window window(video, *canvas, options.windowSize.first, options.windowSize.second);
    SdlAudio audio(share / "assets");
    const Connection minimised = window.HiddenChanged.Connect([&](bool hidden) { audio.Suspend(hidden); });
    SdlLinks links;
    const SystemClock clock;

    Game game(catalogue, {window.Drawn(), audio, files, links, clock, online.http, online.account, online.analytics},
              config);
    const Connection logged =
        game.Online().Logged.Connect([](const std::string& line) { fmt::print(stderr, "{}\n", line); });
    // Caught here while the game still exists, and thrown on so that main can print it and return
    // a failure.
    try {
        RunMainLoop(game, window);
    } catch (const std::exception& error) {
        game.Online().analytics.ReportException(error.what());
        throw;
    }
}

}  // namespace
}  // namespace ninefold

int main(int argc, char** argv) try {
    ninefold::RasterCanvas::ShareOneArena();  // before the assets load on a thread of their own
    CLI::App app("Ninefold, a turn-based dungeon crawler", "ninefold");
    ninefold::Options options;
    ninefold::Describe(app, options);
    // Returns from main by itself for --help, --version or a wrong option.
    CLI11_PARSE(app, argc, argv);
    ninefold::Play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "ninefold: %s\n", error.what());
    return EXIT_FAILURE;
}
