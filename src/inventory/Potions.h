#pragma once

#include "model/Item.h"
#include "progression/RunContext.h"

namespace ninefold {

// Puts the potion's buffs on the hero. The caller uses the potion up.
void DrinkPotion(const Item& potion, const RunContext& run);

// The healing potion that the hero always has. The caller keeps its cooldown.
void UseHeatlhPotion(const RunContext& run);
// What it heals, healing power included.
int GetHealingPotionValue(const RunContext& run);

}  // namespace ninefold
