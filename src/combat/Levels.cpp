/*
 * Keeps track of where a run stands among the catalogue's levels and finds what may come next by
 * comparing stages. The current level and the enemies handed out are pointers to data held
 * elsewhere, so the catalogue must outlive this object and its list of levels must not move.
 */
#include "combat/Levels.h"

#include <algorithm>

#include "model/Catalogue.h"
#include "model/GameEvents.h"

namespace ninefold {
namespace {

constexpr std::pair<IDNames, AchievementTypes> kCompletions[] = {
    {IDNames::Swamp, AchievementTypes::BeatSwamp},
    {IDNames::Desolace, AchievementTypes::BeatDesolace},
    {IDNames::Thundra, AchievementTypes::BeatThundra},
};

}  // namespace

Levels::Levels(const Catalogue& catalogue, GameEvents& events)
    : allLevels_(catalogue.AllLevels), events_(events), currentLevel_(&catalogue.AllLevels.at(0)) {}

bool Levels::Restore(IDNames name) {
    const auto found = std::ranges::find(allLevels_, name, &Level::IDName);
    if (found == allLevels_.end()) return false;
    currentLevel_ = &*found;
    return true;
}

const EnemyBase* Levels::GetEnemyBaseWithName(SpecialNames name) const {
    for (const Level& level : allLevels_) {
        if (level.boss->SpecialName == name) return level.boss;
    }
    return nullptr;
}

std::vector<const EnemyBase*> Levels::GetSacrificialPathBosses() const {
    std::vector<const EnemyBase*> bosses;
    for (const Level& level : allLevels_) {
        if (SendsBossToSacrificialPath(level)) bosses.push_back(level.boss);
    }
    return bosses;
}

std::vector<const Level*> Levels::GetLevelsForNextStage() const {
    std::vector<const Level*> next;
    for (const Level& level : allLevels_) {
        // Only the stage directly after the current one counts. On the last stage the list is
        // empty, and LevelSelected then refuses every index.
        if (IndexOf(level.Stage) == IndexOf(currentLevel_->Stage) + 1) next.push_back(&level);
    }
    return next;
}

void Levels::LevelSelected(int index) {
    const std::vector<const Level*> next = GetLevelsForNextStage();
    // Refused before the achievement is emitted, so a bad index cannot count a level as beaten.
    if (index < 0 || index >= std::ssize(next)) return;
    for (const auto& [level, achievement] : kCompletions) {
        // Must run before the move below, because the achievement belongs to the level being left.
        if (level == currentLevel_->IDName) events_.AchievementIncrement.Emit(achievement, 1);
    }
    currentLevel_ = next[index];
}

}  // namespace ninefold
