#pragma once

#include <memory>

#include "app/Config.h"
#include "gui/Gui.h"
#include "run/RunScene.h"
#include "screens/run/RunScreen.h"
#include "screens/town/TownScreen.h"
#include "state/Settings.h"
#include "state/services/OnlineServices.h"
#include "town/TownScene.h"

namespace ninefold {

// All that the game knows of the world outside. It must outlive the game.
struct Platform {
    Canvas& canvas;
    Audio& audio;
    Files& files;
    Links& links;
    const WallClock& wallClock;
    Http& http;
    Accounts& accounts;
    Analytics& analytics;
};

// The whole game, one frame at a time: the same behind a window, a test or a bot.
class Game {
public:
    Game(const Catalogue& catalogue, const Platform& platform, const Config& config = {});

    void Frame(const Input& input, Duration elapsed);
    // The window is closing: the run is saved where "Save and exit" would lose nothing, and in the town the progress.
    void Close();
    // Nothing moves fast, so frames may come less often.
    bool Resting() const { return !gui_.Awake(); }

    Gui& Screen() { return gui_; }
    MainGameController& State() { return state_; }
    OnlineServices& Online() { return online_; }
    // One of the two is null.
    TownScene* Town() { return town_.get(); }
    RunScene* Run() { return town_ ? nullptr : run_.get(); }

private:
    void TownFrame(Duration elapsed);
    void RunFrame(Duration elapsed);
    void UseDeveloperKeys();
    void PreloadRun();
    void StartRun();
    void EnterRun();
    void EnterTown();
    std::unique_ptr<TownScene> NewTown();

    const WallClock& wallClock_;
    const Canvas& canvas_;
    Gui gui_;
    MainGameController state_;
    OnlineServices online_;
    std::unique_ptr<TownScene> town_;  // loads the progress, and so comes before the audio
    std::unique_ptr<RunScene> run_;
    std::unique_ptr<RunScreen> runScreen_;
    bool loading_ = false;  // the run has been started, and the town still shows the loading screen
    Connection runEnded_;
    Connection gameOver_;
    AudioManager audio_;
    Settings settings_{state_, audio_};
    std::optional<HeroFigure> previewFigure_;
    TownServices townServices_;
    Connection clicked_ = gui_.Clicked.Connect([this] { audio_.Play("Click"); });
};

}  // namespace ninefold
