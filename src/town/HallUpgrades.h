#pragma once

#include "model/TownUpgrade.h"
#include "town/Price.h"

namespace ninefold {

class MainGameController;

// The town hall's upgrades. Levels and prices are always read afresh, because four of the levels can also be bought
// at the buildings themselves.
class HallUpgrades {
public:
    explicit HallUpgrades(MainGameController& game) : game_(game) {}

    int LevelOf(const TownUpgrade& upgrade) const;
    bool IsAtMaximum(const TownUpgrade& upgrade) const { return LevelOf(upgrade) >= upgrade.MaxLevel; }
    Price PriceOf(const TownUpgrade& upgrade) const;

    void UpgradeSlotClicked(int slot);
    // The upgrade in the upgrade panel; null while that is closed.
    const TownUpgrade* CurrentUpgrade() const { return current_; }
    void CloseUpgradePanel() { current_ = nullptr; }

    bool CanUpgrade() const;
    void UpgradeClicked();

private:
    MainGameController& game_;
    const TownUpgrade* current_ = nullptr;
};

}  // namespace ninefold
