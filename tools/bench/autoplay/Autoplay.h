#pragma once

#include "app/Game.h"
#include "playtest/bots/Bot.h"

namespace ninefold {

// The longest step that the main loop takes.
inline constexpr Duration kHurriedFrame = 100ms;

// The sensible bot, playing one run of the real game. It acts only when all is at rest, so a seed gives the same run
// at any frame rate.
class Autoplay {
public:
    // Starts the run from the town; the loading screen comes next.
    Autoplay(Game& game, int seed);

    // Before each frame. False when it is not the time to act.
    bool Act();
    bool Over() const { return began_ && !game_.Run(); }
    // The fights of the run count from 1; 0 is between them.
    int Fight() const { return fighting_ ? fights_ : 0; }
    // Plays on, rendering nothing. Throws std::runtime_error if the run ends first.
    void HurryUntil(const std::function<bool()>& reached);

private:
    Game& game_;
    std::unique_ptr<Bot> bot_;
    bool began_ = false;
    bool fighting_ = false;
    int fights_ = 0;
};

WeaponTypes WeaponOfSeed(int seed);

}  // namespace ninefold
