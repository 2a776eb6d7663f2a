#pragma once

#include "model/Enum.h"

namespace ninefold {

// Four run currencies, then four town materials.
NINEFOLD_ENUM(ResourceTypes, Coins, MagicDust, Herbs, FieryDust, Wood, Stone, Gems, Gold);

}  // namespace ninefold
