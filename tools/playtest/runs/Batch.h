#pragma once

#include "playtest/runs/PlayRun.h"
#include "playtest/runs/Profiles.h"
#include "playtest/runs/Seeds.h"

namespace ninefold {

inline constexpr std::size_t kStartingWeapons = IndexOf(WeaponTypes::None);

struct BatchOptions {
    Seeds seeds;
    std::optional<WeaponTypes> weapon;
    Profile profile = Profile::fresh;
    RunOptions run;
    int careerRuns = 0;  // 0 plays one run for each seed, and buys nothing
    int threads = 1;
};

// All that was played from one seed.
struct Career {
    int seed = 0;
    std::vector<RunRecord> runs;
    std::vector<int> purchases;  // after each run
    std::optional<int> runsToBuyEverything;
};

// In the order of the seeds, however many threads play them.
std::vector<Career> PlayBatch(const Catalogue& catalogue, const BatchOptions& options);

}  // namespace ninefold
