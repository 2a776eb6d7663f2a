#pragma once

#include <optional>
#include <vector>

#include "model/Achievement.h"
#include "model/BuffBase.h"
#include "model/Cosmetics.h"
#include "model/EnemyBase.h"
#include "model/ItemBase.h"
#include "model/Level.h"
#include "model/RunEffect.h"
#include "model/Shrine.h"
#include "model/Talent.h"
#include "model/Talisman.h"
#include "model/TownUpgrade.h"

namespace ninefold {

// All authored content. No game changes it, so any number of games can share one.
// Records point at each other: it can be moved, but not copied.
struct Catalogue {
    Catalogue() = default;
    Catalogue(Catalogue&&) = default;
    Catalogue& operator=(Catalogue&&) = default;

    // Each gives null when the catalogue has no such entry.
    const ItemBase* FindItem(int id, SpecialItemTypes specialType) const;
    const TalentBase* FindTalent(TalentNames name) const;
    const RunEffect* FindRunEffect(EffectNames name) const;

    std::vector<ItemBase> itemBases;
    std::vector<ItemBase> SpecialItems;  // the primal main hand, armour, off hand, ring and necklace
    EnumArray<TalentTypes, std::vector<TalentBase>> allTalents;
    std::vector<BuffBase> buffBases;

    std::vector<EnemyBase> enemies;
    std::vector<const EnemyBase*> enemyBases;  // the ordinary enemies of the sacrificial path
    std::vector<const EnemyBase*> SpecialEnemies;
    const EnemyBase* BroodmotherSpider = nullptr;
    const EnemyBase* PhoenixEgg = nullptr;
    std::vector<Level> AllLevels;

    std::vector<RunEffect> blessings;
    std::vector<RunEffect> curses;
    std::vector<RunEffect> SpecialEffects;
    std::vector<TalismanBase> talismans;
    std::vector<Shrine> BaseShrines;
    int levelProgMax = 0;  // the progress that the hero's first level-up takes

    std::vector<Achievement> achievements;
    std::vector<std::optional<Companion>> companions;  // entry 0 is empty and means none
    std::vector<std::optional<Hat>> hats;              // likewise
    std::vector<TownUpgrade> townUpgrades;
};

}  // namespace ninefold
