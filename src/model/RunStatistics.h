#pragma once

#include <algorithm>
#include <array>

namespace ninefold {

inline constexpr int kLastLevel = 4;

// A table's row for the run's level. The level stays within 0 .. kLastLevel, a continued run's too; holding it there
// keeps a fault elsewhere from stopping the game in the middle of a roll.
template <class Row>
const Row& AtRunLevel(const std::array<Row, kLastLevel + 1>& table, int level) {
    return table[std::clamp(level, 0, kLastLevel)];
}

// Where the run stands and what it has achieved.
struct RunStatistics {
    int CurrentLevel = 0;  // 0 .. kLastLevel
    int roomsCleared = 0;  // fights won on this level; not saved
    int EnemiesKilled = 0;
    int EliteEnemiesKilled = 0;
    int CoinsEearned = 0;
    int ShopTransactions = 0;
    int ItemsCrafted = 0;
    int WoodCollected = 0;
    int StoneCollected = 0;
    int GemsCollected = 0;
    int GoldCollected = 0;
    int SacrificialRoomsCleared = 0;
    bool BeastKilled = false;
    int secretsDiscovered = 0;  // on this level
    int TotalSecretsDiscovered = 0;

    int CalculatePlayerScore() const;

    bool operator==(const RunStatistics&) const = default;
};

}  // namespace ninefold
