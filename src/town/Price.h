#pragma once

#include <array>

#include "model/ResourceTypes.h"

namespace ninefold {

struct PlayerData;

struct Cost {
    ResourceTypes resource;
    int amount;

    bool operator==(const Cost&) const = default;
};

// Every upgrade in the town is paid for with two materials.
using Price = std::array<Cost, 2>;

bool CheckIfEnoughResources(const PlayerData& progress, Cost cost);
bool CanAfford(const PlayerData& progress, const Price& price);
void Pay(PlayerData& progress, const Price& price);

}  // namespace ninefold
