/*
 * Plays many seeds of random input in parallel and prints one JSON summary of what they reached.
 * The verb's callback starts Play, which loads the catalogue, collects one record for each seed
 * and adds the records up. Failures are written to the error stream as they happen, and make the
 * command fail after the summary is out.
 */
#include <SDL_thread.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "app/Folders.h"
#include "backends/content/CatalogueLoader.h"
#include "playtest/Verbs.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/runs/InParallel.h"

namespace ninefold {
namespace {

using Json = nlohmann::ordered_json;

struct TroopOptions {
    Seeds seeds;
    // Never used as it stands, because the verb requires --taps.
    int taps = 0;
    int threads = 1;
    int rasterEvery = 25;
    bool verbose = false;
};

std::vector<MonkeyRecord> PlayTroop(const Catalogue& catalogue, const TroopOptions& options) {
    // Sized in advance, so that each task writes to its own element and the records need no lock.
    std::vector<MonkeyRecord> records(options.seeds.Count());
    std::mutex rasteriser;
    InParallel(records.size(), options.threads, [&](std::size_t index) {
        const int seed = options.seeds.first + static_cast<int>(index);
        // Depends on the seed alone: with 25, seeds 0, 25 and 50 are drawn. A failing seed
        // therefore takes the same path when it is played by itself.
        const bool rasterise = seed % options.rasterEvery == 0;
        // Seeds that rasterise run one at a time and hold the lock to the end of the task. The
        // others get an empty lock and do not wait.
        const auto lock = rasterise ? std::unique_lock(rasteriser) : std::unique_lock<std::mutex>();
        // Joined into one string first, so that lines from several threads are less likely to mix.
        if (options.verbose) std::cerr << "seed " + std::to_string(seed) + " starts\n";
        records[index] = PlayMonkey(catalogue, {seed, options.taps, rasterise});
        if (rasterise) SDL_TLSCleanup();  // SDL keeps an error text for each thread
        if (!records[index].failure.empty()) std::cerr << records[index].failure + '\n';
    });
    return records;
}

// Names the panels that not one seed opened, in the order of the enum. The member pointer chooses
// between town and run panels.
template <class Panels>
Json NeverReached(const std::vector<MonkeyRecord>& records, std::set<Panels> MonkeyRecord::*reached) {
    Json names = Json::array();
    for (const Panels panel : EnumValues<Panels>) {
        if (std::ranges::none_of(records,
                                 [&](const MonkeyRecord& record) { return (record.*reached).contains(panel); }))
            names.push_back(NameOf(panel));
    }
    return names;
}

void Play(const TroopOptions& options) {
    // The catalogue is a temporary that is gone after this statement, so the records must not
    // point into it.
    const std::vector<MonkeyRecord> records = PlayTroop(LoadCatalogue(ShareFolder() / "content"), options);
    // Takes a member pointer or a function, as std::invoke handles both.
    const auto total = [&](auto count) {
        std::int64_t sum = 0;
        for (const MonkeyRecord& record : records) sum += std::invoke(count, record);
        return sum;
    };
    // A control that several seeds worked counts once.
    std::set<std::string> controls;
    for (const MonkeyRecord& record : records) controls.insert(record.controls.begin(), record.controls.end());
    if (options.verbose) std::cout << Json(controls) << '\n';

    // Each true adds 1, which makes the sum the number of failed seeds.
    const std::int64_t failures = total([](const MonkeyRecord& record) { return !record.failure.empty(); });
    std::cout << Json{{"taps", total(&MonkeyRecord::taps)},
                      {"frames", total(&MonkeyRecord::frames)},
                      {"sceneChanges", total(&MonkeyRecord::sceneChanges)},
                      {"restarts", total(&MonkeyRecord::restarts)},
                      {"kindsOfControl", controls.size()},
                      {"townPanelsMissed", NeverReached(records, &MonkeyRecord::townPanels)},
                      {"runPanelsMissed", NeverReached(records, &MonkeyRecord::runPanels)},
                      {"failures", failures}}
              << '\n';
    // Thrown last so that the summary is printed in any case; CLI11 carries the 1 as the exit
    // code.
    if (failures > 0) throw CLI::RuntimeError(1);
}

}  // namespace

void AddMonkeyVerb(CLI::App& app) {
    // The parser writes to these options and the callback reads them after this function has
    // returned. The callback's copy of the pointer keeps them alive until then.
    const auto options = std::make_shared<TroopOptions>();
    options->threads = CoreCount();

    CLI::App& verb = *app.add_subcommand("monkey", "Random taps and drags through the real screens");
    AddSeedsOption(verb, options->seeds);
    verb.add_option("--taps", options->taps, "For each seed")->required()->check(CLI::PositiveNumber);
    verb.add_option("--threads", options->threads, "Seeds played at once")->check(CLI::Range(1, 256));
    // Must be positive because the seed is divided by it.
    verb.add_option("--raster-every", options->rasterEvery, "Seeds that this divides go through the real rasteriser")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    verb.add_flag("--verbose", options->verbose, "Name each seed as it starts, and the controls that were worked");
    verb.callback([options] { Play(*options); });
}

}  // namespace ninefold
