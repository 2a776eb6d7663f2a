#pragma once

#include <vector>

#include "platform/Signal.h"
#include "run/RoomContext.h"

namespace ninefold {

class Levels;
class MapController;
class Shop;
class Shrines;
struct Level;

// The road from each boss onward: the next level (RunPanels::StageSelect), the secret level, and after the fifth
// boss the sacrificial path, between RunPanels::PreSacrificial and RunPanels::BeastEnd.
class GameController {
public:
    GameController(const RoomContext& run, Levels& levels, MapController& map, Shop& shop, Shrines& shrines);

    // From a boss's death until the next stage is entered or the fifth level is completed.
    bool Bosskilled() const { return bosskilled_; }
    void EnableNextLevelButton();
    bool ShowsSecretLevelButton() const { return secretLevelOffered_; }
    bool CanLeaveLevel() const;
    void NewLevelButtonClicked();
    void SecretLevelBtnClicked();

    std::vector<const Level*> StageChoices() const;
    bool CanSelectStage(int index) const;
    void StageSelected(int index);

    std::string_view PreSacrificialText() const;
    void EnterSacrificialPath();
    // A run that the game left on the panel before the sacrificial path goes on there, its win counted already.
    void ReturnBeforeThePath();

    void ShowBeastGameOverPanel();
    std::string_view GameOverText() const;
    void BeastOverBtnClicked();

private:
    void CompleteFinalLevel();
    void EnteringNewLevel();
    void LeaveBossBehind();

    RoomContext run_;
    Levels& levels_;
    MapController& map_;
    Shop& shop_;
    Shrines& shrines_;
    bool bosskilled_ = false;
    bool secretLevelOffered_ = false;
    Connection pathCleared_;
};

}  // namespace ninefold
