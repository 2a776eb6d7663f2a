#pragma once

#include <span>
#include <vector>

#include "model/EnemyBase.h"
#include "model/Level.h"

namespace ninefold {

struct Catalogue;
struct GameEvents;

// The level being played, the enemies that it holds, and the levels that can follow it. It starts on the first level.
class Levels {
public:
    Levels(const Catalogue& catalogue, GameEvents& events);

    const Level& CurrentLevel() const { return *currentLevel_; }
    // For a resumed run. False, and no change, when the catalogue has no such level.
    bool Restore(IDNames name);

    std::span<const EnemyBase* const> GetEnemyPool() const { return currentLevel_->Enemies; }
    std::vector<const EnemyBase*> GetBossPool() const { return {currentLevel_->boss}; }
    // The first boss with that special name, or null.
    const EnemyBase* GetEnemyBaseWithName(SpecialNames name) const;
    std::vector<const EnemyBase*> GetSacrificialPathBosses() const;

    // Locked ones too.
    std::vector<const Level*> GetLevelsForNextStage() const;
    // Moves on to that entry of GetLevelsForNextStage; an index outside it does nothing.
    void LevelSelected(int index);

private:
    std::span<const Level> allLevels_;
    GameEvents& events_;
    const Level* currentLevel_;
};

}  // namespace ninefold
