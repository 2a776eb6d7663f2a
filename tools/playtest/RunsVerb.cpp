/*
 * Registers the `runs` subcommand and, once the command line has been parsed, has bots play a
 * batch of seeds and prints the outcome. The parser writes straight into one shared RunsOptions,
 * which the callback hands to Play. Failures go to the error stream; the optional report and then
 * the summary go to standard output.
 */
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Folders.h"
#include "backends/content/CatalogueLoader.h"
#include "playtest/Verbs.h"
#include "playtest/runs/Batch.h"
#include "playtest/runs/InParallel.h"
#include "playtest/runs/Report.h"

namespace ninefold {
namespace {

struct RunsOptions {
    BatchOptions batch;
    std::filesystem::path content = ShareFolder() / "content";
    bool report = false;
};

// One of the first `count` values, by its name in lower case.
template <class E>
void AddChoice(CLI::App& verb, const std::string& name, auto& target, const std::string& help,
               std::size_t count = EnumCount<E>) {
    // `choose` outlives this call, so it holds its own copy of the map but only a reference to
    // `target`, which must still exist when parsing happens. The membership check turns unknown
    // names away before `at` could throw.
    std::map<std::string, E> values;
    for (const E value : std::span(EnumValues<E>).first(count))
        values[CLI::detail::to_lower(std::string(NameOf(value)))] = value;
    const auto choose = [values, &target](const std::string& text) { target = values.at(text); };
    verb.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(values));
}

// Bots save thousands of times a second. Handing each save's buffers back to the system took half of their time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // 16 << 20 is 16,777,216 bytes. Up to that much free memory stays at the top of the heap, and
    // blocks below that size come from the heap instead of mappings that are returned on free.
    constexpr int kBytes = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, kBytes);
    mallopt(M_MMAP_THRESHOLD, kBytes);
#endif
}

void Play(const RunsOptions& options) {
    KeepFreedMemory();
    const Catalogue catalogue = LoadCatalogue(options.content);
    // The clock starts after the catalogue is loaded, so the elapsed time covers play alone.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Career> careers = PlayBatch(catalogue, options.batch);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    const std::vector<std::string> failures = Failures(careers);
    for (const std::string& failure : failures) std::cerr << failure << '\n';
    if (options.report) std::cout << BalanceReport(careers, catalogue).dump(2) << '\n';
    nlohmann::ordered_json summary = Summary(careers, elapsed.count());
    if (options.batch.careerRuns > 0) summary["town"] = TownReport(careers);
    std::cout << summary << '\n';
    // Thrown last, so that a failed batch still prints its summary before the exit code becomes 1.
    if (!failures.empty()) throw CLI::RuntimeError(1);
}

}  // namespace

void AddRunsVerb(CLI::App& app) {
    // Parsing fills these fields after this function has returned. The copy of the pointer in the
    // callback keeps them alive until then.
    const auto options = std::make_shared<RunsOptions>();
    BatchOptions& batch = options->batch;
    batch.threads = CoreCount();

    CLI::App& verb = *app.add_subcommand("runs", "Bots play whole runs, checked after every action");
    AddSeedsOption(verb, batch.seeds);
    AddChoice<WeaponTypes>(verb, "--weapon", batch.weapon, "Without it the five take turns", kStartingWeapons);
    AddChoice<Profile>(verb, "--profile", batch.profile, "A first start, or everything bought and earned");
    AddChoice<Policy>(verb, "--policy", batch.run.policy, "How the bot plays");
    verb.add_flag("--resume-every-room", batch.run.resumeEveryRoom, "Rebuild the game from its files after each room");
    verb.add_option("--threads", batch.threads, "Seeds played at once")->check(CLI::Range(1, 256));
    verb.add_option("--fps", batch.run.framesPerSecond, "Step the clock by frames instead of jumping")
        ->check(CLI::Range(1, 1000));
    verb.add_option("--career", batch.careerRuns, "Play up to this many runs for each seed, buying in the town")
        ->check(CLI::Range(1, 1000));
    verb.add_flag("--report", options->report, "Also print the figures that balancing needs");
    verb.add_option("--content", options->content, "Another content folder")->check(CLI::ExistingDirectory);
    verb.callback([options] { Play(*options); });
}

}  // namespace ninefold
