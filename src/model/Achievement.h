#pragma once

#include <string>
#include <vector>

#include "model/AchievementTypes.h"

namespace ninefold {

struct Companion;
struct ItemBase;
struct Level;

struct Achievement {
    int ID = 0;  // its position in the list
    std::string Name;
    std::string Description;        // "<i>" stands for the threshold
    std::vector<int> UnlockValues;  // one threshold for each level
    AchievementTypes Type = AchievementTypes::EnemiesKilled;
    std::string Sprite;
    const ItemBase* UnlocksItem = nullptr;
    const Companion* UnlocksCompanion = nullptr;
    const Level* UnlocksLevel = nullptr;
    std::string UnlocksText;
};

}  // namespace ninefold
