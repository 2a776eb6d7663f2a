/*
 * Describes a shrine as plain data; a default one is of type Healing with ID 0 and empty texts.
 */
#pragma once

#include <string>

#include "model/Enum.h"

namespace ninefold {

NINEFOLD_ENUM(ShrineTypes, Healing, Coins, Abilities, Resources, Blessings);

struct Shrine {
    int ID = 0;  // its position in BaseShrines
    std::string Name;
    std::string Description;
    ShrineTypes Type = ShrineTypes::Healing;
    std::string Icon;
};

}  // namespace ninefold
