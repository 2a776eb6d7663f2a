/*
 * Turns two game events into achievement levels: the constructor connects both to Advance, one
 * replacing the progress and the other adding to it. Advance works directly on the two arrays in
 * MainGameController, indexed by achievement ID, so this class keeps no progress of its own. A
 * gained level is saved first, and then LevelGained tells the listeners.
 */
#include "state/Achievements.h"

#include <algorithm>

#include "model/Numbers.h"
#include "model/Text.h"
#include "state/MainGameController.h"
#include "state/Progress.h"

namespace ninefold {

Achievements::Achievements(MainGameController& game)
    : game_(game),
      valueUnlock_(game.events.AchievementValueUnlock.Connect(
          [this](AchievementTypes type, int value) { Advance(type, Change::Replace, value); })),
      increment_(game.events.AchievementIncrement.Connect(
          [this](AchievementTypes type, int value) { Advance(type, Change::Add, value); })) {}

int Achievements::LevelOf(const Achievement& achievement) const {
    return game_.AchievementsLevelsUnlocked[achievement.ID];
}

int Achievements::ProgressOf(const Achievement& achievement) const {
    return game_.AchievementsProgress[achievement.ID];
}

bool Achievements::IsDone(const Achievement& achievement) const {
    // The level counts the thresholds passed, so it equals their number once the last one is
    // reached.
    return LevelOf(achievement) == std::ssize(achievement.UnlockValues);
}

void Achievements::Advance(AchievementTypes type, Change change, int value) {
    const auto& all = game_.catalogue.achievements;
    const auto achievement = std::ranges::find(all, type, &Achievement::Type);
    // The IsDone test also keeps the level a valid index into UnlockValues further down.
    if (achievement == all.end() || IsDone(*achievement)) return;

    int& progress = game_.AchievementsProgress[achievement->ID];
    int& level = game_.AchievementsLevelsUnlocked[achievement->ID];
    progress = change == Change::Add ? SaturatingAdd(progress, value) : value;
    if (progress < achievement->UnlockValues[level]) return;

    // With thresholds 10, 50 and 100, adding 60 to a progress of 0 gives level 1, and adding 1
    // more gives level 2.
    ++level;  // deliberately one level for each event, however far the progress has passed
    if (IsDone(*achievement)) {
        progress = achievement->UnlockValues.back();
        // The rewards are set before SaveData, so that one write holds both the level and what it
        // unlocks.
        GrantRewards(game_, *achievement);
    }
    game_.SaveData();
    LevelGained.Emit(*achievement, level);
}

std::string DescribeAchievement(const Achievement& achievement, int level) {
    // One without thresholds is done from the start, at level 0; the content check allows none such.
    if (achievement.UnlockValues.empty()) return achievement.Description;
    // Level 1 belongs to the first threshold, at index 0. The level must lie between 1 and the
    // number of thresholds.
    return Replaced(achievement.Description, "<i>", std::to_string(achievement.UnlockValues[level - 1]));
}

}  // namespace ninefold
