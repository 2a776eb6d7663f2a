// game-benchmark [--window WIDTHxHEIGHT] [Google Benchmark's options]

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <string_view>

#include "bench/game/Display.h"

namespace {

// Takes --window out of the arguments, and leaves the rest.
std::optional<ninefold::WindowSize> TakeWindow(int& argc, char** argv) {
    ninefold::WindowSize window;
    // Starts at 1 so that the program's name stays in front. Kept arguments are moved down within
    // argv itself, which works because kept never overtakes index.
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        std::string_view argument = argv[index];
        // A --window at the very end has no value to take, so it is kept like a foreign option and
        // main refuses it as unrecognized.
        if (argument == "--window" && index + 1 < argc) {
            argument = argv[++index];
        } else if (argument.starts_with("--window=")) {
            argument.remove_prefix(std::string_view("--window=").size());
        } else {
            argv[kept++] = argv[index];
            continue;
        }
        if (std::sscanf(std::string(argument).c_str(), "%dx%d", &window.width, &window.height) != 2 ||
            window.width < 1 || window.height < 1) {
            return std::nullopt;
        }
    }
    argc = kept;
    // Arguments end with a null pointer by convention, so the shortened list gets its own.
    argv[argc] = nullptr;
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the library sees the arguments: ReportUnrecognizedArguments would refuse a
    // --window that was still among them.
    const std::optional<ninefold::WindowSize> window = TakeWindow(argc, argv);
    if (!window) {
        fmt::print(stderr, "game-benchmark: --window wants WIDTHxHEIGHT, such as 1093x1944\n");
        return EXIT_FAILURE;
    }
    ninefold::ChooseBenchmarkWindow(*window);
    benchmark::AddCustomContext("window", fmt::format("{}x{}", window->width, window->height));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
