/*
 * Finds what the benchmarks play by playing it: seeds are tried in turn until a run kills the
 * beast, then that run is replayed to find the fight with the most shapes per frame. The
 * catalogue, the veteran, the winning seed and the busiest fight are function-local statics, so
 * the first call pays for the search and later calls return the same result.
 */
#include "bench/autoplay/Scenarios.h"

#include <stdexcept>

#include "backends/content/CatalogueLoader.h"
#include "bench/autoplay/Autoplay.h"
#include "combat/Enemy.h"
#include "playtest/runs/PlayRun.h"
#include "playtest/runs/Profiles.h"

namespace ninefold {
namespace {

constexpr int kSeedsToTry = 5000;
constexpr int kSeedsForVariety = 40;
constexpr Duration kShortestBusyFight = 8s;  // enough frames for a 99th percentile

RunRecord Play(int seed) {
    MemoryFiles files = Veteran().files;
    return PlayRun(Content(), files, seed, WeaponOfSeed(seed), {});
}

int FindWinningSeed() {
    for (int seed = 1; seed <= kSeedsToTry; ++seed) {
        if (Play(seed).statistics.BeastKilled) return seed;
    }
    throw std::runtime_error("no run kills the beast");
}

std::string EnemiesOf(const RunScene& run) {
    std::string sprites;
    for (const Enemy* enemy : run.combat.GetEnemies()) sprites += enemy->Sprite + ' ';
    return sprites;
}

BusyFight FindBusiestFight() {
    HeadlessGame app(Content(), Veteran());
    Autoplay autoplay(app.game, WinningSeed());
    std::map<int, BusyFight> fights;
    std::map<int, int> frames;
    autoplay.HurryUntil([&] {
        if (const int number = autoplay.Fight()) {
            BusyFight& fight = fights[number];
            if (fight.number == 0) fight = {.number = number, .enemies = EnemiesOf(*app.game.Run())};
            const auto shapes = static_cast<double>(app.canvas.ShapesShown());
            // A running mean without a stored sum: frames of 10 and 20 shapes take it from 0 to
            // 10, then to 10 + 10 / 2 = 15.
            fight.shapesPerFrame += (shapes - fight.shapesPerFrame) / ++frames[number];
        }
        // Stops while the run still exists, since HurryUntil throws once it is gone.
        return app.game.Run()->combat.player.Dead;
    });
    // At 100 ms a frame, 8 s is 80 frames: a fight of 79 is dropped, one of 80 stays.
    std::erase_if(fights, [&](const auto& entry) { return frames[entry.first] * kHurriedFrame < kShortestBusyFight; });
    return std::ranges::max_element(fights, {}, [](const auto& entry) { return entry.second.shapesPerFrame; })->second;
}

}  // namespace

const Catalogue& Content() {
    static const Catalogue catalogue = LoadCatalogue(ShareFolder() / "content");
    return catalogue;
}

const HeadlessGame::Setup& Veteran() {
    static const HeadlessGame::Setup setup{.files = FilesOf(Profile::veteran, Content())};
    return setup;
}

int WinningSeed() {
    static const int seed = FindWinningSeed();
    return seed;
}

// Not cached: each call plays 40 seeds again.
std::vector<int> SeedsThatSeeEverything() {
    std::vector<int> seeds;
    std::set<const Level*> levels;
    std::set<RoomTypes> rooms;
    for (int seed = WinningSeed(); seed < WinningSeed() + kSeedsForVariety; ++seed) {
        const std::size_t seenBefore = levels.size() + rooms.size();
        const RunRecord record = Play(seed);
        for (const FightRecord& fight : record.fights) levels.insert(fight.level);
        rooms.insert(record.roomsEntered.begin(), record.roomsEntered.end());
        // Both sets only grow, so a larger total means that this seed showed a level or room that
        // no earlier one had.
        if (levels.size() + rooms.size() > seenBefore) seeds.push_back(seed);
    }
    return seeds;
}

const BusyFight& BusiestFight() {
    static const BusyFight fight = FindBusiestFight();
    return fight;
}

}  // namespace ninefold
