/*
 * Runs the potion's cooldown: use sets the wait to its maximum, and CanUse allows the next one
 * once the count is down to zero.
 */
#include "run/HealingPotion.h"

#include <algorithm>

#include "combat/CombatController.h"
#include "inventory/Potions.h"
#include "model/PanelStack.h"

namespace ninefold {

int HealingPotion::Value() const {
    return GetHealingPotionValue(run_);
}

void HealingPotion::RestoreCooldown(int turns) {
    constexpr int kLongReady = -1000000;  // far enough from the end of int to go on counting
    // A wait of 25 is cut to 10, while negative counts are kept.
    potionCooldown_ = std::clamp(turns, kLongReady, potionCooldownMax);
}

bool HealingPotion::CanUse() const {
    return potionCooldown_ <= 0 && run_.panels.Empty() && run_.combat.IsHeroTurnOpen();
}

void HealingPotion::UseHealingPotion() {
    if (!CanUse()) return;
    potionCooldown_ = potionCooldownMax;
    UseHeatlhPotion(run_);
}

}  // namespace ninefold
