/*
 * Turns taps on the main screen into actions on the fight, the tabs and the menu, mostly only
 * while no panel is open. The run is left in two ways: a successful save from the menu, or the
 * game over panel, which follows death and giving up alike. Both end in LeaveForTown, which raises
 * a flag for the scene's owner to read.
 */
#include "run/UIController.h"

#include "combat/CombatController.h"
#include "progression/UnitDescription.h"
#include "run/MapController.h"
#include "run/SaveController.h"
#include "state/MainGameController.h"

namespace ninefold {

void UIController::ActivateTab(RunTabs tab) {
    if (IsOpen()) run_.tab = tab;
}

bool UIController::ShowsTapHint() const {
    return hintsOn_ && map_.CurrentRoom() == nullptr && run_.statistics.EnemiesKilled == 0;
}

bool UIController::ShowsAttackHint() const {
    return hintsOn_ && CanAttack();
}

bool UIController::CanAttack() const {
    return IsOpen() && run_.combat.CanAttack();
}

void UIController::AttackButtonClicked() {
    if (!CanAttack()) return;
    // The first attack ends both hints for the rest of the scene, since nothing turns them on
    // again.
    DisableHints();
    run_.combat.PlayerAttackingEnemy();
}

bool UIController::CanEndTurn() const {
    return IsOpen() && run_.combat.CanEndTurn();
}

void UIController::EndTurnButtonClicked() {
    if (CanEndTurn()) run_.combat.EndTurn();
}

void UIController::OnUnitClicked(const Unit& unit) {
    if (!IsOpen()) return;
    // Info mode takes the click before any targeting; outside it, a click on a unit that is no
    // enemy does nothing.
    if (unitDescription_.InfoModeOn()) {
        unitDescription_.ShowUnitInfoPanel(unit);
    } else if (const Enemy* enemy = unit.AsEnemy()) {
        run_.combat.EnemySelected(*enemy);
    }
}

void UIController::ShowMenuPanel() {
    if (IsOpen()) run_.panels.Open(RunPanels::Menu);
}

void UIController::CloseMenuPanel() {
    run_.panels.CloseTop(RunPanels::Menu);
}

bool UIController::CanSaveAndExit() const {
    return run_.panels.IsTop(RunPanels::Menu) && saves_.CanSaveAndExit();
}

void UIController::SaveEndExitClicked() {
    if (!CanSaveAndExit()) return;
    const bool progressSaved = run_.game.SaveData();
    // SaveRun stands first in the condition, so the run is written even if saving the progress
    // failed. Unless both succeed, the player stays in the menu.
    if (saves_.SaveRun() && progressSaved) LeaveForTown();
}

void UIController::GoToTownClicked() {
    // Nothing happens unless the menu was on top and has closed.
    if (run_.panels.CloseTop(RunPanels::Menu)) run_.combat.KillPlayer(true);
}

void UIController::EnableGameOverPanel() {
    run_.panels.EndRun();
    ShowGameOverPanelLater();
}

void UIController::GoToTownButtonClicked() {
    if (run_.panels.IsTop(RunPanels::GameOver)) LeaveForTown();
}

Routine UIController::ShowGameOverPanelLater() {
    // The wait runs on the run's clock, so the panel appears only if the owner keeps advancing it
    // after the death.
    co_await run_.clock.Wait(1s);
    run_.panels.Open(RunPanels::GameOver);
}

void UIController::LeaveForTown() {
    run_.panels.EndRun();
    wantsTown_ = true;
}

}  // namespace ninefold
