/*
 * Turns the stored progress into text and bars for the town hall's tabs. Statistics and
 * achievement rows are built anew from the game state on each call, while the upgrades and talents
 * act on that state through objects of their own.
 */
#include "town/TownHall.h"

#include <fmt/format.h>

#include "state/MainGameController.h"

namespace ninefold {
namespace {

// The pager adds an empty page after a full last one, so 16 achievements make three pages.
constexpr std::size_t kAchievementsPerPage = 8;

std::string Grouped(int total) {
    // Puts commas between groups of three digits: 1234567 becomes "1,234,567".
    return fmt::to_string(fmt::group_digits(total));
}

// The first reward that is set wins, in the order companion, item, level; the achievement's own
// text is the fallback.
std::string RewardText(const Achievement& achievement) {
    if (achievement.UnlocksCompanion) return "reward: " + achievement.UnlocksCompanion->Name;
    if (achievement.UnlocksItem) return "reward: " + achievement.UnlocksItem->Name;
    if (achievement.UnlocksLevel) return "reward: " + achievement.UnlocksLevel->Name;
    return achievement.UnlocksText;
}

}  // namespace

TownHall::TownHall(MainGameController& game)
    : upgrades(game), talents(game), achievementPages(game.catalogue.achievements, kAchievementsPerPage), game_(game) {}

std::array<StatisticRow, 6> TownHall::Statistics() const {
    return {{
        {"Enemies killed", Grouped(game_.EnemiesKilled)},
        {"Gold collected", Grouped(game_.GoldCollected)},
        {"Damage dealt", Grouped(game_.DamageDealt)},
        {"Damage healed", Grouped(game_.DamageHealed)},
        {"Games played", Grouped(game_.GamesPlayed)},
        {"Highest damage", Grouped(game_.HighestDamage)},
    }};
}

AchievementRow TownHall::RowOf(const Achievement& achievement) const {
    const Achievements& achievements = game_.achievements;
    const int level = achievements.LevelOf(achievement);
    // Finished achievements return here, before the level is used to look up a next threshold.
    if (achievements.IsDone(achievement)) {
        return {DescribeAchievement(achievement, level), "Finished", 1, RewardText(achievement)};
    }
    const int progress = achievements.ProgressOf(achievement);
    const int threshold = achievement.UnlockValues[level];
    // Describes the level being worked towards. Progress 30 of 40 fills 0.75; 50 of 40 still reads
    // "50/40", but the bar stops at 1.
    return {DescribeAchievement(achievement, level + 1), fmt::format("{}/{}", progress, threshold),
            std::min(static_cast<float>(progress) / static_cast<float>(threshold), 1.0f), RewardText(achievement)};
}

}  // namespace ninefold
