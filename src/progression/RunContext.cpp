/*
 * Emits the player's present ability power and thorns as achievement values, so it belongs after a
 * change to either stat.
 */
#include "progression/RunContext.h"

#include "combat/Player.h"
#include "state/MainGameController.h"

namespace ninefold {

void UpdateAllStats(const RunContext& run) {
    run.game.events.AchievementValueUnlock.Emit(AchievementTypes::AbilityPower, run.player.AbilityPower());
    run.game.events.AchievementValueUnlock.Emit(AchievementTypes::Thorns, run.player.Thorns());
}

}  // namespace ninefold
