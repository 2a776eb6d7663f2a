/*
 * Describes a town upgrade and its cost. The three arrays run in parallel: one index gives a
 * resource, its base amount and its increase per level.
 */
#pragma once

#include <array>
#include <string>

#include "model/ResourceTypes.h"

namespace ninefold {

NINEFOLD_ENUM(TownUpgradeNames, Blacksmith, Hunters_Tent, Mages_Guild, Mystic, Alchemy_Stands, Books, Merchant,
              Trainers, Bigger_Vials);

struct TownUpgrade {
    TownUpgradeNames Name = TownUpgradeNames::Blacksmith;
    // Left unset, both slots read as Coins.
    std::array<ResourceTypes, 2> ResourcesToUpgrade{};
    std::array<int, 2> ResourcesBaseAmounts{};
    std::array<int, 2> ResourcesIncreasePerLevel{};
    std::string Icon;
    std::string UpgradeText;
    int MaxLevel = 0;
};

}  // namespace ninefold
