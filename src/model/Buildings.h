#pragma once

#include <optional>
#include <span>

#include "model/ItemBase.h"

namespace ninefold {

// In the order of the first four town upgrades.
NINEFOLD_ENUM(Buildings, Blacksmith, HuntersTent, MagesGuild, Mystic);

// The building whose family an entry belongs to, if any.
std::optional<Buildings> BuildingOf(const ItemBase& item);

// The level from which a building lists its whole family.
int HighestLevelNeeded(Buildings building, std::span<const ItemBase> items);

}  // namespace ninefold
