#pragma once

#include <string>
#include <string_view>

#include "model/Enum.h"

namespace ninefold {

class Player;

NINEFOLD_ENUM(SheetStats, damage, armor, health, critChance, critDamage, hpRegen, lifesteal, manaRegen, abilityPower,
              extraTurnChance, dodgeChance, thorns, fireRes, iceRes, poisonRes, shadowRes, lightRes, piercRes);

// The texts of the character sheet. The upper bar shows four of them too.
class CharacterStatsController {
public:
    explicit CharacterStatsController(const Player& player) : player_(player) {}

    static std::string_view Label(SheetStats stat);
    std::string Text(SheetStats stat) const;

private:
    const Player& player_;
};

}  // namespace ninefold
