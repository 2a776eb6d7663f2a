/*
 * Turns a run's counters into one score.
 */
#include "model/RunStatistics.h"

#include "model/Numbers.h"

namespace ninefold {

int RunStatistics::CalculatePlayerScore() const {
    constexpr std::int64_t kPerSacrificialRoom = 20;
    constexpr std::int64_t kPerCraftedItem = 2;
    constexpr std::int64_t kPerEliteOrSecret = 5;
    constexpr float kBeastBonus = 0.2f;

    // The 64-bit constants keep the sum from overflowing before Saturate. With 100 kills, 2
    // sacrificial rooms, 5 crafted items and 4 elites or secrets it is 100 + 40 + 10 + 20 = 170,
    // or 204 with the beast.
    const int score = Saturate(EnemiesKilled + kPerSacrificialRoom * std::max(SacrificialRoomsCleared, 0) +
                               kPerCraftedItem * ItemsCrafted +
                               kPerEliteOrSecret * SaturatingAdd(EliteEnemiesKilled, TotalSecretsDiscovered));
    return BeastKilled ? SaturatingAdd(score, Truncate(static_cast<float>(score) * kBeastBonus)) : score;
}

}  // namespace ninefold
