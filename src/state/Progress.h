#pragma once

#include "model/Catalogue.h"
#include "state/PlayerData.h"

namespace ninefold {

inline constexpr int kPrimalItemCount = 5;

PlayerData FirstStartProgress();

// Makes a record from any file safe to play with: one flag or level for each catalogue entry, every number in range,
// and everything unlocked that is free or has been earned.
void FitToCatalogue(PlayerData& progress, const Catalogue& catalogue);

// Unlocks the companion, item and level of a completed achievement.
void GrantRewards(PlayerData& progress, const Achievement& achievement);

using Counter = int PlayerData::*;

// The level that a town upgrade raises.
Counter CounterOf(TownUpgradeNames upgrade);

// The stock of a town material; null for a run currency.
Counter CounterOf(ResourceTypes resource);

}  // namespace ninefold
