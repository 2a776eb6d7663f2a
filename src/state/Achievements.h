#pragma once

#include <string>

#include "model/Achievement.h"
#include "platform/Signal.h"

namespace ninefold {

class MainGameController;

// Advances the long-term goals from the game's events. Their levels and progress are part of the stored progress.
class Achievements {
public:
    explicit Achievements(MainGameController& game);

    int LevelOf(const Achievement& achievement) const;
    int ProgressOf(const Achievement& achievement) const;
    bool IsDone(const Achievement& achievement) const;

    // With the level just reached, from 1.
    Signal<const Achievement&, int> LevelGained;

private:
    enum class Change { Replace, Add };

    void Advance(AchievementTypes type, Change change, int value);

    MainGameController& game_;
    Connection valueUnlock_;
    Connection increment_;
};

// What it takes to reach the level, counted from 1.
std::string DescribeAchievement(const Achievement& achievement, int level);

}  // namespace ninefold
