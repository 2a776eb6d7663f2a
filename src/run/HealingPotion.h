#pragma once

#include "progression/RunContext.h"

namespace ninefold {

// The healing potion that never runs out, but takes ten hero turns to refill.
class HealingPotion {
public:
    static constexpr int potionCooldownMax = 10;

    explicit HealingPotion(const RunContext& run) : run_(run) {}

    int Value() const;
    // Hero turns left; 0 or less is ready.
    int Cooldown() const { return potionCooldown_; }
    void RestoreCooldown(int turns);
    void UpdateHealthPotionCooldown() { --potionCooldown_; }

    bool CanUse() const;
    void UseHealingPotion();

private:
    RunContext run_;
    int potionCooldown_ = 0;
};

}  // namespace ninefold
