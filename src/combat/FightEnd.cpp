/*
 * Closes a fight either way: it pays out and saves once the last enemy has died, or ends the run
 * when the hero falls. ClearRoomAfterLastKill is a coroutine that holds a reference across its
 * wait, so the combat object must outlive it. The hero's Dead flag keeps EndRun from acting twice
 * and decides whether a cleared room saves the run.
 */
#include "combat/FightEnd.h"

#include "combat/FightBonuses.h"
#include "combat/HeroNumbers.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr Duration kPauseAfterLastKill = 600ms;
constexpr int kSurvivalHealingDivisor = 5;  // of the maximum health

void ApplyYearsOfTraining(CombatController& combat) {
    const Talent* training = Owned(combat, TalentNames::years_of_training);
    if (!training) return;
    // Strength is truncated first: a primary value of 2 with strength 12.7 gives 24 percent.
    const int percent = SaturatingMultiply(training->PrimaryValue(), Truncate(combat.player.Strength.Value()));
    HealHeroVisibly(combat, ShareOf(combat.player.MaxHealth(), percent));
}

void OnRoomCleared(CombatController& combat) {
    combat.turns.Stop();
    combat.turns.RemoveFatigueAndExhaust();
    combat.listener.GiveRoomRewards(combat.RoomType);
    ++combat.statistics.roomsCleared;
    combat.listener.CurrentRoomCleared();
    if (RollPrimaryChance(combat, TalentNames::survival_skills))
        HealHeroVisibly(combat, combat.player.MaxHealth() / kSurvivalHealingDivisor);
    combat.InCombat = false;
    if (combat.RoomType == RoomTypes::Boss) combat.listener.BossBeaten();
    // Comes before the long buffs end, so strength and maximum health are read while those still
    // stand.
    ApplyYearsOfTraining(combat);
    EndFightLongBuffs(combat);
    // EndRun removes the saved run of a dead hero, and saving here would bring it back.
    if (!combat.player.Dead) combat.listener.SaveRun();
    combat.game.SaveData();
}

bool RescueBySoulkeeper(CombatController& combat) {
    const Talent* soulkeeper = Owned(combat, TalentNames::soulkeeper);
    if (!soulkeeper || combat.state.soulkeeperUsed) return false;
    // Spent before the heal, so it is used up even if the heal leaves the hero at 0 and the rescue
    // fails.
    combat.state.soulkeeperUsed = true;
    combat.HealUnit(combat.player, PercentOf(combat.player.MaxHealth(), soulkeeper->PrimaryValue()));
    return combat.player.CurrentHealth() > 0;
}

}  // namespace

Routine ClearRoomAfterLastKill(CombatController& combat) {
    combat.logs.AddNewLog("All enemies killed!");
    co_await combat.clock.Wait(kPauseAfterLastKill);
    OnRoomCleared(combat);
}

void EndRun(CombatController& combat, bool mayRescue) {
    if (combat.player.Dead || (mayRescue && RescueBySoulkeeper(combat))) return;
    combat.player.Dead = true;
    combat.turns.Stop();
    combat.game.saves.RemoveSavedRunFile();
    combat.OnPlayerKill.Emit();
    if (combat.SacFinished) combat.GameOver.Emit();
}

}  // namespace ninefold
