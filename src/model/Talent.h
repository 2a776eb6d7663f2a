#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/DamageAttributes.h"
#include "model/TalentNames.h"

namespace ninefold {

NINEFOLD_ENUM(TalentTypes, SWORD, BOW, ELEM_MAGIC, DARK_MAGIC, DAGGER, POLEARM, HOLY_MAGIC);
NINEFOLD_ENUM(Usages, PASSIVE, ACTIVE);
NINEFOLD_ENUM(UsageTypes, ATTACKING, BUFF, OTHER);
NINEFOLD_ENUM(DamageTypes, None, WeaponPercent, Flat, WP_Flat, Flat_WP, WP_WP);
NINEFOLD_ENUM(SpecialTypes, None, Shot);

inline constexpr int kMaxTalentLevel = 2;  // the third rank

// A per-rank value; 0 for a table that the talent does not have.
inline int AtRank(const std::vector<int>& values, int level) {
    return static_cast<std::size_t>(level) < values.size() ? values[level] : 0;
}

// A talent as the catalogue has it.
struct TalentBase {
    int ID = 0;  // its position in its tree
    std::string Name;
    std::string Description;
    Usages Usage = Usages::PASSIVE;
    UsageTypes UsageType = UsageTypes::OTHER;
    int LevelToUnlock = 0;
    float APScalling = 0;
    std::vector<int> ManaCosts;
    std::string Sprite;
    TalentTypes talentType = TalentTypes::SWORD;
    DamageTypes DamageType = DamageTypes::None;
    SpecialTypes SpecialType = SpecialTypes::None;
    DamageAttributes Value1Attr = DamageAttributes::None;
    DamageAttributes Value2Attr = DamageAttributes::None;
    TalentNames talentName = TalentNames::heavy_strike;
    std::vector<int> PrimaryValues;
    std::vector<int> SecondaryValues;
    std::vector<int> Cooldowns;
    std::vector<int> Durations;
    int Charges = 0;
    float PerLevelScaling = 0;
    bool Ultimate = false;
    bool Base = false;  // needs no unlocking in the town
};

// A talent within one run.
struct Talent : TalentBase {
    bool Unlocked = false;  // the hero owns it
    int Level = 0;
    int Cooldown = 0;
    int ChargesLeft = 0;
    bool FromItem = false;

    int PrimaryValue() const { return AtRank(PrimaryValues, Level); }
    int SecondaryValue() const { return AtRank(SecondaryValues, Level); }
    int Duration() const { return AtRank(Durations, Level); }
    int ManaCost() const { return AtRank(ManaCosts, Level); }
    int FullCooldown() const { return AtRank(Cooldowns, Level); }
};

}  // namespace ninefold
