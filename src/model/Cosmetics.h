#pragma once

#include <string>

#include "model/Enum.h"

namespace ninefold {

NINEFOLD_ENUM(CompanionTypes, Alchemy, Enchanting, Kills, Coins, Testing, OneHit, Win, ShopComp1, ShopComp2, ShopComp3,
              ShopComp4, ShopComp5, PrimalComp);
NINEFOLD_ENUM(HeadCosmetics, festive, dark_mage, girl, rebel, bandit, h6);

struct Companion {
    int ID = 0;  // its position in the list
    std::string Name;
    CompanionTypes Type = CompanionTypes::Alchemy;
    std::string Object;  // its sprite
};

struct Hat {
    int ID = 0;  // its position in the list
    HeadCosmetics CosmeticName = HeadCosmetics::festive;
    std::string Name;
    std::string sprite;
};

// Unlocked from the first start.
inline bool IsFree(const Companion& companion) {
    using enum CompanionTypes;
    return companion.Type == Testing || (companion.Type >= ShopComp1 && companion.Type <= ShopComp5);
}

inline bool IsFree(const Hat& hat) {
    return hat.CosmeticName != HeadCosmetics::h6;  // deliberately, nothing unlocks that one
}

}  // namespace ninefold
