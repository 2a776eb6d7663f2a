// The rules alone: saving, and whole runs.

#include <benchmark/benchmark.h>

#include "bench/autoplay/Autoplay.h"
#include "bench/autoplay/Scenarios.h"
#include "playtest/runs/PlayRun.h"

namespace ninefold {
namespace {

// From the live scene to the bytes of both files, after the fifth boss.
void EncodeBothSaves(benchmark::State& state) {
    HeadlessGame app(Content(), Veteran());
    Autoplay(app.game, WinningSeed()).HurryUntil([&] {
        return app.game.Run()->panels.IsOpen(RunPanels::PreSacrificial);
    });
    for ([[maybe_unused]] const auto iteration : state) {
        if (!app.game.State().SaveData() || !app.game.Run()->saves.SaveRun()) state.SkipWithError("not saved");
    }
    for (const char* file : {"player.dat", "run.dat"})
        state.counters[file] = static_cast<double>(app.files.contents.at(file).size());
}

// With the checks after every action. Runs that end sooner take time too, but do not count.
void BotRuns(benchmark::State& state) {
    constexpr int kBossesBeforeTheFifth = 4;
    const MemoryFiles& veteran = Veteran().files;
    int seed = 0;
    int reached = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        MemoryFiles files = veteran;
        ++seed;
        const RunRecord record = PlayRun(Content(), files, seed, WeaponOfSeed(seed), {});
        const bool fellToIt = record.bossesBeaten == kBossesBeforeTheFifth &&
                              record.fights.back().room == RoomTypes::Boss && record.fights.back().lost;
        reached += fellToIt || record.bossesBeaten > kBossesBeforeTheFifth;
    }
    state.counters["runs"] = {static_cast<double>(seed), benchmark::Counter::kIsRate};
    state.counters["reach_fifth_boss"] = {static_cast<double>(reached), benchmark::Counter::kIsRate};
}

BENCHMARK(EncodeBothSaves)->Unit(benchmark::kMillisecond);
BENCHMARK(BotRuns)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ninefold
