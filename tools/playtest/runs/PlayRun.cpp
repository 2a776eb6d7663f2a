/*
 * Has a bot play one run from the town to its end, checking the rules and recording the scene
 * after each action and again after each wait. On request it also saves and reloads after each
 * finished room, compares the two scenes and goes on with the reloaded one. Whatever goes wrong is
 * thrown, and PlayRun turns it into the record's ending and message.
 */
#include "playtest/runs/PlayRun.h"

#include <fmt/format.h>

#include <stdexcept>

#include "playtest/runs/Invariants.h"
#include "playtest/runs/Recorder.h"
#include "playtest/runs/ResumeCheck.h"
#include "run/RunScene.h"
#include "town/TownScene.h"

namespace ninefold {
namespace {

constexpr int kMostActions = 200'000;
constexpr Duration kLongestUnrest = 10min;

// A type of its own, so that PlayRun can tell a run that got stuck from one that broke a rule.
struct Stall : std::runtime_error {
    using runtime_error::runtime_error;
};

// One life of the program: its game state, and the run that its town has started.
struct Sitting {
    Sitting(const Catalogue& catalogue, Files& files, int seed, auto chooseRun) : game(catalogue, files) {
        FixedClock wallClock;
        // The wall clock is set from the seed and not from real time, so that a run can be
        // repeated.
        wallClock.now.ticks = DateTime::Ticks(seed);
        TownScene town(game, wallClock);
        town.hub.Open(TownPanels::NewGame);
        chooseRun(town);
        // The hub shows Loading once the choices have led to a start. Otherwise the scene stays
        // null and the constructor throws.
        if (town.hub.CurrentPanel() == TownPanels::Loading) scene = RunScene::Start(game);
        if (!scene) throw std::runtime_error("the run did not start");
    }

    // Declared before the scene, which was started from it and so is destroyed first.
    MainGameController game;
    std::unique_ptr<RunScene> scene;
};

class Referee {
public:
    Referee(const Catalogue& catalogue, MemoryFiles& files, const RunOptions& options, RunRecord& record)
        : catalogue_(catalogue), files_(files), options_(options), record_(record) {}

    void Play() {
        Adopt(std::make_unique<Sitting>(catalogue_, files_, record_.seed, [&](TownScene& town) {
            town.hub.LoadLevelBtn();
            town.hub.ModeSelected(PlayModes::Normal);
            town.hub.WeaponSelected(record_.weapon);
        }));
        const std::unique_ptr<Bot> bot = MakeBot(options_.policy, record_.seed);
        for (; !Scene().ui.WantsTown(); ++actions_) {
            if (actions_ == kMostActions) throw Stall("the run does not end");
            // Having no action is a stall only when the clock is idle too; otherwise the wait
            // below lets the scene move on.
            if (!bot->Act(Scene()) && Scene().clock.Idle()) throw Stall("the bot finds no action");
            Check();
            Wait(bot->Pause());
            Check();
            if (options_.resumeEveryRoom && HasFinishedRoom()) Resume();
        }
        for (const auto& [name, bytes] : files_.contents) record_.digest.Add(bytes);
    }

    int Actions() const { return actions_; }

private:
    RunScene& Scene() { return *sitting_->scene; }

    void Adopt(std::unique_ptr<Sitting> sitting) {
        // Must come before the move, which leaves `sitting` null. It also points the recorder at
        // the new scene before the old one is destroyed.
        recorder_.emplace(*sitting->scene, record_);
        sitting_ = std::move(sitting);
    }

    void Check() {
        // Looks before judging, so the record includes the state that broke a rule.
        recorder_->Look();
        if (const std::string_view wrong = FindViolation(Scene()); !wrong.empty())
            throw std::runtime_error(std::string(wrong));
        if (const std::string_view wrong = FindDeadEnd(Scene()); !wrong.empty()) throw Stall(std::string(wrong));
    }

    void Wait(std::optional<Duration> pause) {
        Scheduler& clock = Scene().clock;
        // With a pause, the wait lasts just that long. Without one, it lasts until the clock is
        // idle, and kLongestUnrest bounds it.
        const Duration end = clock.Now() + pause.value_or(kLongestUnrest);
        while (clock.Now() < end && (pause || !clock.Idle())) {
            if (options_.framesPerSecond > 0) {
                // The last step is cut to fit: at 10 frames a second, a pause of 250 ms advances
                // by 100, 100 and 50 ms.
                clock.Advance(std::min(Duration(1s) / options_.framesPerSecond, end - clock.Now()));
            } else if (pause) {
                clock.Advance(*pause);
            } else {
                clock.RunNext();
            }
        }
        if (!pause && !clock.Idle()) throw Stall("the scene never comes to rest");
    }

    // A resumed map has no current room.
    bool HasFinishedRoom() {
        const RunScene& scene = Scene();
        return scene.map.CurrentRoom() && scene.panels.Empty() && !scene.combat.InCombat &&
               !scene.itemPanel.IsSelling();
    }

    // Saves as the menu would, but on the sacrificial path too, where the game saves only by itself.
    void Resume() {
        if (!sitting_->game.SaveData() || !Scene().saves.SaveRun()) throw std::runtime_error("the run was not saved");
        // The old sitting stays alive beside the new one, because its random state is copied and
        // its scene is compared before it is replaced.
        auto resumed = std::make_unique<Sitting>(catalogue_, files_, record_.seed, [&](TownScene& town) {
            town.hub.LoadSavedRun();
            // Carries the random state over, so the resumed run draws on from the same point.
            town.game.random = sitting_->game.random;
        });
        if (const std::string lost = FindResumeDifference(Scene(), *resumed->scene); !lost.empty())
            throw std::runtime_error("on resuming, " + lost);
        Adopt(std::move(resumed));
    }

    const Catalogue& catalogue_;
    MemoryFiles& files_;
    const RunOptions& options_;
    RunRecord& record_;
    std::unique_ptr<Sitting> sitting_;
    std::optional<Recorder> recorder_;
    // Raised only once an action has passed its checks, so a failure during the first one is
    // reported as action 0.
    int actions_ = 0;
};

}  // namespace

RunRecord PlayRun(const Catalogue& catalogue, MemoryFiles& files, int seed, WeaponTypes weapon,
                  const RunOptions& options) {
    RunRecord record{.seed = seed, .weapon = weapon};
    Referee referee(catalogue, files, options, record);
    try {
        referee.Play();
    } catch (const std::exception& error) {
        record.ending =
            dynamic_cast<const Stall*>(&error) ? RunRecord::Endings::Stalled : RunRecord::Endings::Violation;
        record.failure = fmt::format("action {}: {}", referee.Actions(), error.what());
    }
    return record;
}

}  // namespace ninefold
