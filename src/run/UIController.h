#pragma once

#include "run/RoomContext.h"

namespace ninefold {

class MapController;
class SaveController;
class Unit;
class UnitDescription;

// The run's main screen: its tabs, the fight's buttons, the first-run hints, and the ways back to the town
// (RunPanels::Menu and RunPanels::GameOver).
class UIController {
public:
    UIController(const RoomContext& run, const MapController& map, UnitDescription& unitDescription,
                 SaveController& saves)
        : run_(run), map_(map), unitDescription_(unitDescription), saves_(saves) {}

    // No panel is open, so the main screen takes taps.
    bool IsOpen() const { return run_.panels.Empty(); }

    RunTabs Tab() const { return run_.tab; }
    void ActivateTab(RunTabs tab);

    // A new run points at its first room, then at the attack button.
    bool ShowsTapHint() const;
    bool ShowsAttackHint() const;
    void DisableHints() { hintsOn_ = false; }

    bool CanAttack() const;
    void AttackButtonClicked();
    bool CanEndTurn() const;
    void EndTurnButtonClicked();
    void OnUnitClicked(const Unit& unit);

    void ShowMenuPanel();
    void CloseMenuPanel();
    // From the menu, wherever the run can be left with nothing lost (SaveController::CanSaveAndExit).
    bool CanSaveAndExit() const;
    void SaveEndExitClicked();
    // Abandons the run, which deliberately scores like a death.
    void GoToTownClicked();

    void EnableGameOverPanel();
    void GoToTownButtonClicked();

    // The scene is over; its owner switches to the town.
    bool WantsTown() const { return wantsTown_; }

private:
    Routine ShowGameOverPanelLater();
    void LeaveForTown();

    RoomContext run_;
    const MapController& map_;
    UnitDescription& unitDescription_;
    SaveController& saves_;
    bool hintsOn_ = true;
    bool wantsTown_ = false;
};

}  // namespace ninefold
