#pragma once

#include <string>
#include <vector>

#include "model/DamageAttributes.h"
#include "model/Talent.h"

namespace ninefold {

NINEFOLD_ENUM(EnemyTalentNames, thorns, lifesteal, heal, potion_enrage, random_debuff, stealth, poison, mana_burn, burn,
              increase_damage, curse_of_agony, create_spider, drain_life, phoenix_revival, burning_skin, beast_debuffs,
              bleed_resist);
NINEFOLD_ENUM(AttackTypes, Melee, Fireball, Shadowbolt, Arrow, Frostbolt);
NINEFOLD_ENUM(SpecialNames, None, Phoenix, Beast);

// Enemies stand on spots 0 to 2, counted from the hero.
inline constexpr int kEnemySpots = 3;

struct EnemyTalent {
    std::string Name;
    EnemyTalentNames TalentName = EnemyTalentNames::thorns;
    std::string Description;
    Usages Usage = Usages::PASSIVE;
    int Cooldown = 0;
    std::string Sprite;
    int PrimaryValue = 0;
    int ApplyChance = 0;  // deliberately inverted: the draw must be above it
    int Duration = 0;
};

// The template of an enemy or a boss.
struct EnemyBase {
    std::string Name;
    int STR = 0;
    int DEX = 0;
    int INT = 0;
    int DamageMin = 0;
    int DamageMax = 0;
    int Health = 0;
    int Armor = 0;
    int CritChance = 0;
    int DodgeChance = 0;
    int HealthRegen = 0;
    std::vector<int> AppearsOnLevels;
    std::vector<std::string> PartTemplates;  // one sprite for each part
    // Each part's drawing hangs from a single moving root part, whose pace a boss draws afresh at every spawn.
    bool MovesFromRoot = false;
    std::vector<int> PrefferedPositions;
    std::vector<EnemyTalent> talents;
    EnumArray<DamageAttributes, int> Resists{};  // percent
    DamageAttributes DamageAttribute = DamageAttributes::Physical;
    AttackTypes AttackType = AttackTypes::Melee;
    SpecialNames SpecialName = SpecialNames::None;
};

}  // namespace ninefold
