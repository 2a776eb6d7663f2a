#pragma once

#include <optional>

#include "model/ItemBase.h"

namespace ninefold {

// In the order of the first four town upgrades.
NINEFOLD_ENUM(Buildings, Blacksmith, HuntersTent, MagesGuild, Mystic);

// The building whose family an entry belongs to, if any.
std::optional<Buildings> BuildingOf(const ItemBase& item);

}  // namespace ninefold
