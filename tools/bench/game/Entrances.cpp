// The worst frame after something first comes on the screen: a level, an enemy, a tab or a panel.

#include <fmt/format.h>

#include "bench/autoplay/Autoplay.h"
#include "bench/autoplay/Scenarios.h"
#include "bench/game/Display.h"
#include "bench/game/Timing.h"
#include "combat/Enemy.h"

namespace ninefold {
namespace {

// A third of a second: dialogs have opened and enemies have appeared.
constexpr int kFramesWatched = 20;

using Sights = std::vector<std::string>;
using WorstFrames = std::map<std::string, Timing>;

// Each string begins with its kind and a space, because Entrances groups its counters by that
// first word. Panels are added last, so that back() below is a panel.
Sights SightsOf(const RunScene& run) {
    Sights sights{fmt::format("level {}{}", run.levels.CurrentLevel().Name, run.map.SecretTint() ? ", tinted" : ""),
                  fmt::format("tab {}", NameOf(run.ui.Tab()))};
    for (const Enemy* enemy : run.combat.GetEnemies()) sights.push_back("fight " + enemy->Sprite);
    for (const RunPanels panel : run.panels.Panels()) sights.push_back(fmt::format("panel {}", NameOf(panel)));
    // Each stage has other pictures to choose from.
    if (run.panels.IsTop(RunPanels::StageSelect)) sights.back() += " after " + run.levels.CurrentLevel().Name;
    return sights;
}

Sights SightsOf(Game& game) {
    if (game.Run()) return SightsOf(*game.Run());
    return {fmt::format("town {}", NameOf(game.Town()->hub.CurrentPanel()))};
}

// One start of the game, with nothing cached. What it has seen before, it hurries past.
class Tour {
public:
    explicit Tour(WorstFrames& worst) : worst_(worst) { display_.Present(app_.canvas, std::nullopt); }

    // The bot plays in hurried frames until something unseen shows, which is then watched in timed
    // frames. The town comes first, since starting the run leaves it.
    void Take(int seed) {
        VisitTown();
        Autoplay autoplay(app_.game, seed);
        while (!autoplay.Over()) {
            WatchNews();
            const bool acted = autoplay.Act();
            // Watch has already moved the game on, so the bot gets its next chance without a
            // hurried frame.
            if (WatchNews()) continue;
            app_.game.Frame({}, kHurriedFrame);
            // Drawn outside the timing, so that these changes do not fall to the first frame of
            // the next sight.
            if (acted && autoplay.Fight() == 0) display_.Present(app_.canvas, std::nullopt);
            if (RunScene* run = app_.game.Run(); run && run->road.CanLeaveLevel()) Browse(*run);
        }
        Watch({"town after a run"});
    }

private:
    // Each frame's time is charged to every sight given: if a level and two kinds of enemy are new
    // at once, a slow frame can raise all three.
    void Watch(const Sights& sights) {
        for (int frame = 0; frame < kFramesWatched; ++frame) {
            const Timing timing = TimeOf([&] {
                app_.player.Step();
                display_.Present(app_.canvas, RasterCanvas::kLivePatience);
            });
            for (const std::string& sight : sights) {
                Timing& worst = worst_[sight];
                // The two maxima are separate, so they may come from different frames.
                worst = {std::max(worst.wall, timing.wall), std::max(worst.cpu, timing.cpu)};
            }
            // By now the newcomers have had a watch of their own, with a fresh count of frames, so
            // this one ends. The recursion is finite because a sight is news only once in a Tour.
            if (WatchNews()) return;
        }
    }

    bool WatchNews() {
        Sights news = SightsOf(app_.game);
        // The insertion both tests and records: a sight already seen is erased, and so is the
        // second of two enemies with the same sprite.
        std::erase_if(news, [&](const std::string& sight) { return !seen_.insert(sight).second; });
        if (!news.empty()) Watch(news);
        return !news.empty();
    }

    void VisitTown() {
        TownController& hub = app_.game.Town()->hub;
        hub.isSignedIn = [] { return true; };
        for (const TownPanels panel : EnumValues<TownPanels>) {
            hub.Open(panel);
            if (WatchNews()) VisitTabs(panel == TownPanels::TownHall ? "hall." : "cosmetics.");
            hub.ClosePanel();
            Watch({"town None"});
        }
        hub.Open(TownPanels::NewGame);
        hub.LoadLevelBtn();
        WatchNews();
        hub.ModeSelected(PlayModes::Normal);
        WatchNews();
        // Stops short of choosing a weapon: Autoplay's constructor goes through these steps again
        // and does that.
        hub.ClosePanel();
    }

    void VisitTabs(std::string_view bar) {
        // A copy, since a tap can change the screen's controls while the loop runs.
        for (const Control& control : std::vector(app_.game.Screen().Controls())) {
            // Exactly one dot makes a tab: for the bar "hall.", hall.x passes and hall.x.y does
            // not.
            const bool isTab = control.name.starts_with(bar) && std::ranges::count(control.name, '.') == 1;
            if (!isTab || control.name.ends_with(".close") || !app_.player.CanTap(control.name)) continue;
            app_.player.Tap(control.name);
            Watch({"town " + control.name});
        }
    }

    // What the bot never looks at, with the belongings of the last level.
    void Browse(RunScene& run) {
        // The exchange is reached only at stage V, because || stops at the first true, so earlier
        // levels do not use up the one browse.
        if (run.levels.CurrentLevel().Stage != Stages::V || std::exchange(browsed_, true)) return;
        for (const RunTabs tab : EnumValues<RunTabs>) {
            run.ui.ActivateTab(tab);
            Watch({fmt::format("tab {}", NameOf(tab))});
        }
        run.ui.ActivateTab(RunTabs::Map);
        Glance(run, [&] { run.passives.Open(); });
        Glance(run, [&] { run.unitDescription.ShowUnitInfoPanel(run.combat.player); });
        Glance(run, [&] { run.ui.ShowMenuPanel(); });
        Glance(
            run, [&] { run.bracelet.OpenBraceletPanel(); }, [&] { run.bracelet.ShowTalismanInfo(0); });
        for (const int slot : {0, 1, 2, 3, SlotId(EquipmentSlots::MainHand), SlotId(EquipmentSlots::Armor)}) {
            const auto showItem = [&] { run.itemPanel.SlotClicked(slot); };
            Glance(run, showItem, [&] { run.comparePanel.Open(); });
            Glance(run, showItem, [&] { run.itemPanel.AugmentationOnItemClicked(); });
        }
    }

    // Opens panels one over the other, and closes them again.
    void Glance(RunScene& run, auto... open) {
        ((open(), WatchNews()), ...);
        while (!run.panels.Empty()) run.panels.Close(run.panels.Panels().back());
        // One untimed frame with the panels gone, so that clearing them is not charged to the next
        // panel.
        app_.player.Step();
        display_.Present(app_.canvas, std::nullopt);
    }

    WorstFrames& worst_;
    HeadlessGame app_{Content(), VeteranInWindow()};
    Display display_{app_.canvas};
    std::set<std::string> seen_;
    bool browsed_ = false;
};

void Entrances(benchmark::State& state) {
    const std::vector<int> seeds = SeedsThatSeeEverything();
    WorstFrames worst;
    for ([[maybe_unused]] const auto once : state) {
        // Each seed gets a new Tour, while worst outlives them all, so a sight met in several runs
        // keeps its slowest times.
        for (const int seed : seeds) Tour(worst).Take(seed);
    }
    for (const auto& [sight, timing] : worst) {
        fmt::print("{:<44} {:6.1f} ms {:6.1f} ms on the processor\n", sight, timing.wall, timing.cpu);
        // The text before the first space names the counter: "town after a run" goes to
        // worst_town, which keeps the largest wall time of its kind.
        double& ofKind = state.counters["worst_" + sight.substr(0, sight.find(' '))].value;
        ofKind = std::max(ofKind, timing.wall);
    }
    state.counters["runs"] = static_cast<double>(seeds.size());
}

BENCHMARK(Entrances)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ninefold
