/*
 * Plays the game through a real window, with files on disk and clicks sent by xdotool, and reopens
 * it on the same folder to see what survives. A Sitting is one launch: its taps and waits end in
 * Frame, which turns the pointer events the driver wants into X clicks and hands the game just
 * what the window took in. The RealWindow test runs once per render driver; the ClosedWindow one
 * quits through the main loop and compares the run after a restart.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "app/Folders.h"
#include "app/Game.h"
#include "app/MainLoop.h"
#include "backends/files/DiskFiles.h"
#include "backends/online/OnlineBackends.h"
#include "backends/sdl/Window.h"
#include "driver/Guide.h"
#include "platform/MemoryAudio.h"
#include "platform/MemoryLinks.h"
#include "playtest/monkey/Champion.h"
#include "run/snapshot/RunSnapshot.h"
#include "support/ScratchFolder.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Real time, not the game's: it limits each Until and the wait for a click to reach the window.
constexpr Duration kPatience = 60s;

// The game in a real window, on real files and with its own leaderboard. Every click comes through the X server.
// Only the game's time is hurried. A driver named is named again for each window, as SDL forgets it whenever the
// display is closed; without one, the window chooses as the game does.
class Sitting {
public:
    explicit Sitting(const std::filesystem::path& data, const char* driver = nullptr)
        : files_(data),
          online_(data, files_, "", "Ada"),
          named_(driver && SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver)) {}

    // Draws a frame before first asking, then one per check, each a second of game time, so even a
    // condition that already holds costs a frame. Past the deadline it throws, so the test fails
    // instead of hanging.
    void Until(std::string_view what, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (Frame({}, 1s); !done(); Frame({}, 1s)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(fmt::format("no {}", what));
            std::this_thread::sleep_for(1ms);
        }
    }

    // Waits for each control in turn, so one list may lead through panels that open only after the
    // tap before.
    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Until(name, [&] { return player.CanTap(name); });
            player.Tap(name);
        }
    }

    // Follows the guide until a control can be tapped.
    void GoOnTo(std::string_view name) {
        GoOnUntil(name, [&] { return player.CanTap(name); });
    }

    // The goal is checked before the guide acts, so no tap follows once it is reached. The hero is
    // strengthened anew at each step, as a run may begin along the way.
    void GoOnUntil(std::string_view what, const std::function<bool()>& done) {
        Until(what, [&] {
            if (done()) return true;
            if (game.Run()) MakeChampion(game.Run()->combat.player);
            guide_.TapOn();
            return false;
        });
    }

    // As the window's close button does, or a SIGTERM, which SDL turns into the same: through the real main loop.
    void Close() {
        // The signal comes first, so the quit is already noted when the loop starts. SDL must be
        // running by then: without its handler, SIGTERM would end the test program.
        std::raise(SIGTERM);
        RunMainLoop(game, window_);
    }

    // Health goes back to 1 at each check while the hero lives, and turns end without a blow
    // struck, so the enemies finish the run. On return the run still exists, and its statistics
    // can be read until over.town is tapped.
    void Die() {
        GoOnTo("fight.end");
        Until("death", [&] {
            if (Player& hero = game.Run()->combat.player; !hero.Dead) hero.SetCurrentHealth(1);
            if (player.CanTap("fight.end")) player.Tap("fight.end");
            return player.CanTap("over.town");
        });
    }

private:
    static void Click(const PointerEvent& event) {
        // From canvas units to window pixels: on a canvas 1080 wide the factor is 0.5, so (400,
        // 900) becomes (200, 450).
        const Vec2 pixel = event.position * (kWidth / kCanvasWidth);
        // Here %1 is the first window the search found, so the position counts from that window's
        // corner; the last 1 is the left button.
        const std::string command =
            fmt::format("xdotool search --onlyvisible --name Ninefold mousemove --window %1 {:.0f} {:.0f} {} 1",
                        pixel.x, pixel.y, event.kind == PointerEvent::Kind::Down ? "mousedown" : "mouseup");
        if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    }

    // The wanted input never goes to the game directly. X delivers clicks in its own time, so each
    // is waited for before the next is sent; otherwise TakeInput could run too early and miss it.
    void Frame(const Input& wanted, Duration elapsed) {
        for (const PointerEvent& event : wanted.pointer) {
            Click(event);
            window_.WaitForInput(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience));
        }
        game.Frame(window_.TakeInput(), elapsed);
        window_.Present();
    }

    DiskFiles files_;
    OnlineBackends online_;
    // Declared above the video and the window, so the hint is set before either is made. A null
    // driver leaves the hint untouched.
    bool named_;
    RasterCanvas canvas_{ShareFolder() / "assets", 1, 1};
    Video video_;
    Window window_{video_, canvas_, kWidth, kHeight};
    MemoryAudio audio_;
    MemoryLinks links_;
    FixedClock clock_;  // which seeds the run

public:
    bool Composed() const { return window_.Composed(); }
    // Declared after all it is given and before the driver and guide, which need its screen.
    // Destruction runs in reverse, so the game goes before the window it draws on.
    Game game{ShippedCatalogue(),
              {window_.Drawn(), audio_, files_, links_, clock_, online_.http, online_.account, online_.analytics}};
    GuiDriver player{game.Screen(), std::bind_front(&Sitting::Frame, this)};

private:
    Guide guide_{game.Screen(), player};
};

// On the processor, and composed on a card (Mesa's emulated one stands in for it here), in every window.
class RealWindow : public testing::TestWithParam<const char*> {
protected:
    void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

    // Emplacing destroys the earlier Sitting first, so two games never share the folder or the
    // window name xdotool looks for. A failed ASSERT leaves only this function, hence the
    // ASSERT_NO_FATAL_FAILURE around its calls.
    void Open(std::optional<Sitting>& app, const std::filesystem::path& data) const {
        app.emplace(data, GetParam());
        ASSERT_EQ(app->Composed(), std::string_view(GetParam()) != "software");
    }
};

// Three launches on one folder: the first saves a run midway, the second continues it, dies,
// spends and plays the daily, and the third looks for what they left.
TEST_P(RealWindow, ANewPlayersFirstEvening) {
    const ScratchFolder data;
    std::optional<Sitting> app;
    ASSERT_NO_FATAL_FAILURE(Open(app, data.path));
    app->GoOnTo("map.next");
    const int coins = app->game.Run()->inventory.Amount(ResourceTypes::Coins);
    app->Tap({"tab.options", "options.menu", "menu.save"});
    app->Until("town", [&] { return app->game.Town(); });

    ASSERT_NO_FATAL_FAILURE(Open(app, data.path));
    app->GoOnTo("map.next");
    EXPECT_EQ(app->game.Run()->inventory.Amount(ResourceTypes::Coins), coins);
    app->game.Run()->statistics.EnemiesKilled += 700;  // a score worth posting
    app->Die();
    const std::string score = std::to_string(app->game.Run()->statistics.CalculatePlayerScore());
    app->Tap({"over.town"});

    MainGameController& progress = app->game.State();
    EXPECT_GT(progress.Wood + progress.Stone + progress.Gems, 0);
    // Known amounts make the upgrade affordable, and wood below 1000 afterwards proves that it was
    // paid for.
    progress.Wood = progress.Stone = progress.Gems = 1000;  // whatever the run was worth
    app->Tap({"town.Blacksmith", "building.upgrade", "building.close"});
    const int wood = progress.Wood;
    EXPECT_LT(wood, 1000);

    app->Tap({"town.play", "start.new", "mode.daily", "weapon.Bow"});
    app->Die();
    app->Tap({"over.town"});

    ASSERT_NO_FATAL_FAILURE(Open(app, data.path));
    EXPECT_EQ(app->game.State().Wood, wood);
    app->Tap({"town.Monument"});
    app->Until("score on the board", [&] { return app->player.Shows("Ada") && app->player.Shows(score); });
    app->Tap({"monument.close", "town.play", "start.new"});
    // Waiting for the timer gives the next check its meaning: just after the panel opens, the
    // daily mode might be untappable merely because it is not ready.
    app->Until("daily timer", [&] { return !app->game.Town()->hub.DailyTime().empty(); });
    EXPECT_FALSE(app->player.CanTap("mode.daily"));
}

// Saved where "Save and exit" would save it, also when the file was taken by Continue; never halfway through a fight.
TEST(ClosedWindow, KeepsTheRunBetweenFightsAndTheProgressInTheTown) {
    const ScratchFolder data;
    std::optional<Sitting> app(data.path);
    const auto betweenFights = [&] {
        const RunScene* run = app->game.Run();
        return run && run->statistics.roomsCleared > 0 && run->panels.Empty() && !run->combat.InCombat;
    };
    // Returns the run afresh, as pointers into an earlier Sitting dangle once it is replaced.
    const auto continueRun = [&] {
        app->Tap({"town.play", "start.continue"});
        app->Until("the run", [&] { return app->game.Run(); });
        return app->game.Run();
    };
    app->GoOnUntil("a fight won", betweenFights);
    app->Tap({"tab.options", "options.menu", "menu.save"});
    app->Until("town", [&] { return app->game.Town(); });

    RunScene* run = continueRun();
    run->inventory.AddResource(ResourceTypes::Coins, 7, false);  // as if something had been sold since
    const GameSaveData left = run->saves.TakeSnapshot().Encode();
    // A few figures that are readable when they differ; the encoded snapshot is compared whole,
    // but only as equal or not.
    const auto where = [](const RunScene& scene) {
        return std::tuple{scene.combat.player.CurrentHealth(), scene.combat.player.Level.Value(),
                          scene.inventory.Purse().coins, scene.statistics.roomsCleared};
    };
    const auto before = where(*run);
    app->Close();

    app.emplace(data.path);
    run = continueRun();
    EXPECT_EQ(where(*run), before);
    EXPECT_TRUE(run->saves.TakeSnapshot().Encode() == left);

    app->GoOnUntil("a fight", [&] { return app->game.Run() && app->game.Run()->combat.InCombat; });
    app->Close();
    app.emplace(data.path);
    app->Tap({"town.play"});
    // Once start.new can be tapped the panel is up, so a missing start.continue means there is no
    // run to continue.
    app->Until("the new-game panel", [&] { return app->player.CanTap("start.new"); });
    EXPECT_FALSE(app->player.CanTap("start.continue"));

    app->Tap({"start.close", "town.settings", "settings.notch"});
    ASSERT_TRUE(app->game.State().Notch);
    app->Close();
    app.emplace(data.path);
    EXPECT_TRUE(app->game.State().Notch);
}

// The names double as the expectation in Open: "software" must not be composed, "opengl" must.
INSTANTIATE_TEST_SUITE_P(Drivers, RealWindow, testing::Values("software", "opengl"));

}  // namespace
}  // namespace ninefold
