#pragma once

#include "combat/Player.h"

namespace ninefold {

// A hero whom nothing in the game can stop, however it is balanced.
inline void MakeChampion(Player& player) {
    player.BonusDamage.SetBaseValue(1'000'000);
    player.BaseMaxHealth.SetBaseValue(10'000'000);
    if (!player.Dead) player.SetCurrentHealth(player.MaxHealth());
}

}  // namespace ninefold
