#pragma once

#include <string>
#include <vector>

#include "model/Enum.h"

namespace ninefold {

NINEFOLD_ENUM(TalismanNames, Damage, AbilityPwer, CritDamage, Frostbolt, Fireball, Poisonbolt, Shadowbolt, Smite,
              ExtraCast, ExtraResources, CombatStartMana, ManaOnDamaged, ChestHpRegen, CombatStartStatBuff,
              DamageAllIfLessDamage);

inline constexpr int kMaxTalismanLevel = 10;

// A talisman as the catalogue has it. The number of its TName is its position and its stored id.
struct TalismanBase {
    TalismanNames TName = TalismanNames::Damage;
    std::string Name;
    std::string sprite;
    bool Unlocked = true;  // rooms and gifts may award it
    std::vector<float> PerLevelValues;
    std::string DescriptionBase;  // "<i>" stands for the value
    bool StackValues = false;
};

// A talisman with the player's lasting progress, which all its copies share.
struct Talisman : TalismanBase {
    int Level = 1;
    int Progress = 0;

    int NextLevelProgress() const;
    float CurrentValue() const;
    std::string Description() const;
};

}  // namespace ninefold
