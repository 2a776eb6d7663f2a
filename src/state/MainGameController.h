#pragma once

#include <optional>

#include "model/Bracelets.h"
#include "model/Catalogue.h"
#include "model/GameEvents.h"
#include "model/Item.h"
#include "platform/Random.h"
#include "platform/Signal.h"
#include "state/Achievements.h"
#include "state/PlayerData.h"
#include "state/PlayerMessages.h"
#include "state/SaveManager.h"

namespace ninefold {

NINEFOLD_ENUM(PlayModes, Normal, Daily);
NINEFOLD_ENUM(GameTypes, New, Load);

// The game state that outlives every scene: the stored progress, and what one scene hands to the next.
// Its arrays of flags and levels always fit the catalogue.
class MainGameController : public PlayerData {
public:
    // Holds the first-start values until LoadData.
    MainGameController(const Catalogue& content, Files& files);
    MainGameController(const MainGameController&) = delete;
    MainGameController& operator=(const MainGameController&) = delete;

    // Takes the stored progress, or the first-start values when there is none, and saves once.
    void LoadData();
    // False when the write failed; the player has then been told.
    bool SaveData();

    // For entries of the item database, not for primal items.
    bool IsItemUnlocked(const ItemBase& item) const { return UnlockedItems[item.ID]; }
    bool IsTownUnlocked(const TalentBase& talent) const;
    bool IsEnabled(const TalentBase& talent) const;
    bool IsLevelUnlocked(const Level& level) const { return UnlockedLevels[level.ID]; }
    int GetNumberOfUnlockedItems() const;
    int GetPrimalWeaponsDelivered() const;
    bool AreAllPrimalWeaponsDelivered() const;
    // Null for none.
    const Companion* SelectedCompanion() const;
    const Hat* SelectedHat() const;

    // Pays the gold and saves. The caller makes sure that it suffices.
    void UnlockItem(int cost, int itemId);
    void DailyRunStarted();

    const Catalogue& catalogue;
    GameEvents events;
    Random random;  // the rules' one stream; the town seeds it for each new run
    PlayerMessages messages;
    SaveManager saves;
    Bracelets bracelets;  // holds the live talisman levels, which SaveData copies into the record
    Achievements achievements{*this};

    GameTypes gameType = GameTypes::New;
    PlayModes currentPlayMode = PlayModes::Normal;
    std::optional<Item> StartingWeapon;
    bool InfoModeOn = false;  // the unit description's: it lasts until toggled, from run to run, and is not saved

    Signal<DateTime> OnNewCurrentDateTime;  // the network time has arrived
    DateTime CurrentDailyTime;              // what a daily run that starts now is stamped with

private:
    void Adopt(PlayerData progress);

    bool lastSaveFailed_ = false;
};

}  // namespace ninefold
