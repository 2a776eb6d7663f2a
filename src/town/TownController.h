#pragma once

#include <functional>
#include <string>

#include "platform/Scheduler.h"
#include "platform/Signal.h"
#include "state/MainGameController.h"
#include "town/WallClock.h"

namespace ninefold {

NINEFOLD_ENUM(TownPanels, None, Blacksmith, HuntersTent, MagesGuild, Mystic, Monument, TownHall, Cosmetics, Collection,
              Bracelet, Settings, NewGame, GameMode, WeaponSelect, Loading);

struct BraceletInfo {
    std::string name;
    std::string icon;
    std::string progress;
    float fill = 0;
};

// The hub: which panel is open, and the way from the town into a run.
class TownController {
public:
    TownController(MainGameController& game, Scheduler& clock, const WallClock& wallClock);

    // Panels are modal: one at a time.
    TownPanels CurrentPanel() const { return currentPanel_; }
    // A panel of the hub's own buttons; those of the run's start are reached through their buttons.
    bool CanOpen(TownPanels panel) const;
    void Open(TownPanels panel);
    void ClosePanel();

    BraceletInfo Bracelet() const;

    // The new-game panel.
    bool CanLoadSavedRun() const { return currentPanel_ == TownPanels::NewGame && hasSavedRun_; }
    void LoadSavedRun();
    void LoadLevelBtn();

    // The game-mode panel.
    bool CanSelectMode(PlayModes mode) const;
    void ModeSelected(PlayModes mode);
    // The time until the next daily run; empty when it is open or the network time is unknown.
    const std::string& DailyTime() const { return dailyTime_; }
    // Once a mode has been chosen, the network time is no longer heard until the town starts again.
    bool HearsNetworkTime() const { return hearsNetworkTime_; }

    // The weapon panel. There is a starting weapon for every type but None.
    const ItemBase& StartingWeaponOf(WeaponTypes type) const;
    void WeaponSelected(WeaponTypes type);

    // The loading screen: from 0 to 1, and as a percentage.
    float LoadProgress() const { return loadProgress_; }
    std::string LoadText() const;
    // The run scene may take over.
    bool WantsRun() const { return loadProgress_ >= 1; }

    // Called once a frame behind the loading screen: says how much of the run is ready.
    std::function<float()> loadStep = [] { return 1.0f; };

    // The monument opens only for a player who is signed in.
    std::function<bool()> isSignedIn = [] { return false; };

    Signal<TownPanels> Opened;
    // Answered through the game state's OnNewCurrentDateTime.
    Signal<> NetworkTimeWanted;

private:
    void UpdateDailyTime(DateTime now);
    int SeedFor(PlayModes mode) const;
    Routine LoadAsync();

    MainGameController& game_;
    Scheduler& clock_;
    const WallClock& wallClock_;
    Connection networkTime_;

    TownPanels currentPanel_ = TownPanels::None;
    bool hasSavedRun_ = false;
    PlayModes chosenMode_ = PlayModes::Normal;  // becomes the game's mode only with the choice of a weapon
    bool dailyPossible_ = false;
    bool hearsNetworkTime_ = true;
    std::string dailyTime_;
    float loadProgress_ = 0;
};

}  // namespace ninefold
