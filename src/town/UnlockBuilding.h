#pragma once

#include <string>
#include <vector>

#include "model/Buildings.h"
#include "town/Price.h"

namespace ninefold {

class MainGameController;

// A building that unlocks one family of items for gold, and lists more of them with each level.
class UnlockBuilding {
public:
    UnlockBuilding(MainGameController& game, Buildings kind) : game_(game), kind_(kind) {}

    Buildings Kind() const { return kind_; }
    int Level() const;
    std::string LevelText() const;
    // Unlocked and total entries of the whole family, as "3/40".
    std::string CounterText() const;

    // Deliberately has a price even at the cap, where the building's own upgrades stop.
    Price UpgradePrice() const;
    bool IsAtCap() const;
    bool CanUpgrade() const;
    void UpgradeBtnClicked();

    // The entries that the level has made available, in display order.
    std::vector<const ItemBase*> Items() const;
    void ItemBarSlotClicked(int slot);
    // The entry in the item panel; null while that is closed.
    const ItemBase* SelectedItem() const { return selected_; }
    void CloseItemPanel() { selected_ = nullptr; }

    bool IsForSale(const ItemBase& item) const;
    bool CanUnlock() const;
    void UnlockButtonClicked();

private:
    MainGameController& game_;
    Buildings kind_;
    const ItemBase* selected_ = nullptr;
};

}  // namespace ninefold
