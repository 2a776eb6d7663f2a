/*
 * Describes a level as plain data. It holds raw pointers to its enemies and boss and frees none of
 * them, so those records must outlive it.
 */
#pragma once

#include <string>
#include <vector>

#include "model/Effects.h"
#include "model/EnemyBase.h"

namespace ninefold {

NINEFOLD_ENUM(IDNames, Caves, Swamp, Desolace, Thundra, Vexmire, SpiderNest, Castle, Firelands);
NINEFOLD_ENUM(Stages, I, II, III, IV, V, SecretI, SecretII, SecretIII, SecretIV, SecretV);

struct Level {
    int ID = 0;  // its position in AllLevels
    IDNames IDName = IDNames::Caves;
    std::string Name;
    Stages Stage = Stages::I;
    std::vector<const EnemyBase*> Enemies;
    const EnemyBase* boss = nullptr;
    std::string Background;
    Motes ParticleSystem = Motes::none;
    bool Base = false;  // open from the first start
};

// True for five of the eight names. Stage plays no part, so levels that share an IDName answer
// alike.
inline bool SendsBossToSacrificialPath(const Level& level) {
    return level.IDName != IDNames::Swamp && level.IDName != IDNames::Vexmire && level.IDName != IDNames::Firelands;
}

}  // namespace ninefold
