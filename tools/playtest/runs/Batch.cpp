/*
 * Plays many careers on several threads, each a chain of runs from one seed with a visit to the
 * town after each run. A career works on its own copy of the starting files, so its progress
 * carries from run to run but does not reach other careers.
 */
#include "playtest/runs/Batch.h"

#include "playtest/bots/TownShopper.h"
#include "playtest/runs/InParallel.h"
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
        // Neighbouring seeds and runs rotate through the starting weapons: seed 5 in run 2 gets
        // the same one as seed 6 in run 1.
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
    InParallel(careers.size(), options.threads, [&](std::size_t index) {
        // Each index writes to its own element of a vector sized beforehand, so no lock is needed.
        careers[index] = PlayCareer(catalogue, files, options.seeds.first + static_cast<int>(index), options);
    });
    return careers;
}

}  // namespace ninefold
