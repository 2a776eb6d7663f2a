/*
 * Carries the run from a boss's death to whatever follows it. EnableNextLevelButton raises the
 * flag that CanLeaveLevel tests, and from there the buttons lead to the secret level, to the
 * choice of the next stage or, after the last level, to the sacrificial path. Those steps share
 * bosskilled_ and secretLevelOffered_, which LeaveBossBehind lowers together. The end of the
 * sacrificial path arrives as a signal from the map, connected in the constructor.
 */
#include "run/GameController.h"

#include "combat/CombatController.h"
#include "combat/Levels.h"
#include "run/MapController.h"
#include "run/Shop.h"
#include "run/Shrines.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int kSecretsForSecretLevel = 5;

}  // namespace

GameController::GameController(const RoomContext& run, Levels& levels, MapController& map, Shop& shop, Shrines& shrines)
    : run_(run),
      levels_(levels),
      map_(map),
      shop_(shop),
      shrines_(shrines),
      pathCleared_(map.SacrificialPathCleared.Connect([this] { ShowBeastGameOverPanel(); })) {}

// Deliberate: the secrets are counted only at the boss's death and on resuming, not as more are found.
void GameController::EnableNextLevelButton() {
    bosskilled_ = true;
    secretLevelOffered_ =
        run_.statistics.secretsDiscovered >= kSecretsForSecretLevel && !map_.Map().CheckIfSecretLevel();
}

bool GameController::CanLeaveLevel() const {
    return bosskilled_ && run_.panels.Empty() && !run_.combat.InCombat;
}

void GameController::NewLevelButtonClicked() {
    if (!CanLeaveLevel()) return;
    if (run_.statistics.CurrentLevel == kLastLevel) {
        CompleteFinalLevel();
    } else {
        run_.panels.Open(RunPanels::StageSelect);
    }
}

void GameController::SecretLevelBtnClicked() {
    if (!CanLeaveLevel() || !secretLevelOffered_) return;
    // Only the offer is withdrawn. bosskilled_ stays set because the secret map holds no boss, so
    // the hero can still go on to the next level from there.
    secretLevelOffered_ = false;
    map_.NewSecretLevel();
}

std::vector<const Level*> GameController::StageChoices() const {
    return levels_.GetLevelsForNextStage();
}

bool GameController::CanSelectStage(int index) const {
    const std::vector<const Level*> choices = StageChoices();
    // The range test must come before the indexing. std::ssize is signed, so a negative index is
    // compared as such.
    return run_.panels.IsTop(RunPanels::StageSelect) && index >= 0 && index < std::ssize(choices) &&
           run_.game.IsLevelUnlocked(*choices[index]);
}

void GameController::StageSelected(int index) {
    if (!CanSelectStage(index)) return;
    run_.panels.Close(RunPanels::StageSelect);
    LeaveBossBehind();
    // The level is selected before EnteringNewLevel because the map's recipe reads the current
    // level from levels_.
    levels_.LevelSelected(index);
    EnteringNewLevel();
}

std::string_view GameController::PreSacrificialText() const {
    if (run_.game.AreAllPrimalWeaponsDelivered()) return "Primal evil is here!";
    return "The last guardian has fallen, yet something older stirs below. Only when all five primal items have been "
           "worn to this place will it show itself.";
}

void GameController::EnterSacrificialPath() {
    // Closing the panel doubles as the guard: when it is not on top, nothing is saved and the map
    // stays.
    if (!run_.panels.CloseTop(RunPanels::PreSacrificial)) return;
    run_.game.SaveData();
    LeaveBossBehind();
    map_.SacrificialPath();
    run_.game.events.AchievementValueUnlock.Emit(AchievementTypes::DeliverPrimal,
                                                 run_.game.GetPrimalWeaponsDelivered());
}

void GameController::ShowBeastGameOverPanel() {
    // A hero who died while clearing the last room gets no end panel.
    if (run_.player.Dead) return;
    run_.panels.Open(RunPanels::BeastEnd);
    run_.combat.SacFinished = true;
    // Without all primal weapons delivered the panel still opens, but BeastKilled stays as it was
    // and GameOverText picks its text by that.
    if (!run_.game.AreAllPrimalWeaponsDelivered()) return;
    run_.statistics.BeastKilled = true;
    run_.game.events.AchievementValueUnlock.Emit(AchievementTypes::KillBeast, 1);
}

std::string_view GameController::GameOverText() const {
    return run_.statistics.BeastKilled ? "The beast is done and so do you here! The void slowly devours your body..."
                                       : "All enemies are dead but the grand enemy still hides somewhere...";
}

void GameController::BeastOverBtnClicked() {
    if (run_.panels.CloseTop(RunPanels::BeastEnd)) run_.combat.KillPlayer(true);
}

void GameController::CompleteFinalLevel() {
    run_.game.TheThingKilled = true;
    // Empty slots come as null. Marks are only set here, not cleared, so a second delivery for the
    // same slot changes nothing.
    for (const ItemPtr& item : run_.inventory.Worn()) {
        // By the item's kind, not its slot: the off hand may hold the primal weapon.
        if (item && item->SpecialType == SpecialItemTypes::Primal)
            run_.game.PrimalItemsDelivered[IndexOf(SlotOf(*item))] = true;
    }
    run_.panels.Open(RunPanels::PreSacrificial);
    run_.game.events.AchievementIncrement.Emit(AchievementTypes::RunWin, 1);
    // CurrentLevel is still the last level on the sacrificial path, so a flag left up would let
    // the next-level button count the win again.
    LeaveBossBehind();
}

void GameController::ReturnBeforeThePath() {
    run_.panels.Open(RunPanels::PreSacrificial);
}

void GameController::EnteringNewLevel() {
    // The level number rises before the map is built, since the recipe takes it from the
    // statistics: leaving level 1 builds the map with level 2. Shrines come after the map because
    // they are dealt to its rooms.
    ++run_.statistics.CurrentLevel;
    run_.statistics.roomsCleared = 0;
    run_.statistics.secretsDiscovered = 0;
    map_.NewLevel();
    shop_.FillShopSlots();
    shrines_.CreateShrinesForRooms();
    run_.combat.EnteringNewLevel();
    run_.inventory.RemovePrimalItems();
}

void GameController::LeaveBossBehind() {
    bosskilled_ = false;
    secretLevelOffered_ = false;
}

}  // namespace ninefold
