#include "playtest/runs/Batch.h"

#include <atomic>
#include <thread>

#include "playtest/bots/TownShopper.h"
#include "town/TownScene.h"

namespace ninefold {
namespace {

void VisitTown(const Catalogue& catalogue, MemoryFiles& files, Career& career) {
    MainGameController game(catalogue, files);
    const FixedClock wallClock;
    TownScene town(game, wallClock);
    career.purchases.push_back(SpendMaterials(town));
    if (!career.runsToBuyEverything && HasBoughtEverything(town))
        career.runsToBuyEverything = static_cast<int>(career.runs.size());
}

Career PlayCareer(const Catalogue& catalogue, MemoryFiles files, int seed, const BatchOptions& options) {
    Career career{.seed = seed};
    Random laterSeeds(seed);
    for (int run = 0; run < std::max(options.careerRuns, 1); ++run) {
        const int runSeed = run == 0 ? seed : laterSeeds.Range(0, 1 << 30);
        const WeaponTypes inTurn = EnumValues<WeaponTypes>[(std::size_t{0} + seed + run) % kStartingWeapons];
        career.runs.push_back(PlayRun(catalogue, files, runSeed, options.weapon.value_or(inTurn), options.run));
        if (options.careerRuns > 0) VisitTown(catalogue, files, career);
    }
    return career;
}

}  // namespace

std::vector<Career> PlayBatch(const Catalogue& catalogue, const BatchOptions& options) {
    const MemoryFiles files = FilesOf(options.profile, catalogue);
    std::vector<Career> careers(options.seeds.Count());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < careers.size(); index = next++)
            careers[index] = PlayCareer(catalogue, files, options.seeds.first + static_cast<int>(index), options);
    };
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < options.threads; ++thread) threads.emplace_back(work);
    threads.clear();  // waits for them
    return careers;
}

}  // namespace ninefold
