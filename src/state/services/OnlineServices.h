#pragma once

#include "state/MainGameController.h"
#include "state/services/GameAnalytics.h"
#include "state/services/GameServices.h"
#include "state/services/Leaderboard.h"

namespace ninefold {

// Everything that reaches beyond the device. It lives as long as the game state, so no scene change drops a request;
// a game also runs without it. Nobody else may poll its Http: every reply arrives inside Update.
class OnlineServices {
public:
    static constexpr int kLeastScorePosted = 50;

    OnlineServices(MainGameController& game, Http& http, Accounts& accounts, Analytics& sink);
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    // Once a frame.
    void Update(Duration elapsed);

    // The hero has died: posts the run, if it scored enough and somebody is signed in.
    void AddScore(const HeroState& hero, Classes heroClass, int score);
    // Answered through the game state's OnNewCurrentDateTime, or not at all.
    void GetRealDateTimeFromAPI();

    Signal<std::string> Logged;  // lines for the developer, never a secret

private:
    MainGameController& game_;
    Http& http_;
    Scheduler clock_;

public:
    GameServices gameServices;
    Leaderboard leaderboard;
    GameAnalytics analytics;
};

}  // namespace ninefold
