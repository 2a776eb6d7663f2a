#pragma once

#include <vector>

#include "model/ItemBase.h"
#include "progression/RunContext.h"

namespace ninefold {

// What the roulette and the exchange can be asked for.
NINEFOLD_ENUM(ItemKinds, Sword, Bow, Staff, Polearm, Armor, Dagger, Ring, Necklace, Offhand);

// The unlocked entries of the kind in the tier, or in the nearest lower tier that has any.
std::vector<const ItemBase*> UnlockedItemsOfKind(ItemKinds kind, ItemTiers tier, const RunContext& run);

}  // namespace ninefold
