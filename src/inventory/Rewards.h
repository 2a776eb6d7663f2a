#pragma once

#include <deque>
#include <variant>

#include "inventory/Loot.h"
#include "model/Level.h"

namespace ninefold {

class BraceletController;
class InventoryController;
class ItemPanel;
class Talents;

// Hands out what rooms give, and shows it one panel after another.
class Rewards {
public:
    Rewards(const RunContext& run, InventoryController& inventory, ItemPanel& itemPanel, Talents& talents,
            BraceletController& bracelet)
        : run_(run), inventory_(inventory), itemPanel_(itemPanel), talents_(talents), bracelet_(bracelet) {}

    // Also counts a sacrificial room. Only a boss's item depends on the level's stage.
    void OnRoomCleared(RoomTypes roomType, Stages stage);
    void CreateRewards(RoomTypes roomType, Stages stage = Stages::I);
    void CreateGiftRoomRewards();
    void CreateTalismanFromRoom();
    void CreatePrimalItem();

    // A new item from the roulette or the exchange, and one of the hero's own that the forge has changed.
    void ShowItemReward(ItemPtr item);
    void ShowForgedItem(ItemPtr item);

    // Each is null unless its panel is open.
    const RewardList* ShownList() const;
    const Prize* ShownPrize() const;
    // Tells one showing from the next.
    int ShownCount() const { return shownCount_; }

    void CloseRewardsScreen();

    bool CanReroll() const;
    void RerollItem();
    void RewardItemClicked();
    // A prize taken with a full inventory is deliberately lost.
    bool WouldBeLost() const;
    // An item shown or waiting still has to reach the bag: the loot and the talents and talismans are given already,
    // and a forged item is the hero's.
    bool HoldsAnItem() const;
    void CloseItemRewardScreen();

private:
    using Showing = std::variant<RewardList, Prize>;

    void GiveTalent();
    void Show(Showing showing);
    void ShowNext();

    RunContext run_;
    InventoryController& inventory_;
    ItemPanel& itemPanel_;
    Talents& talents_;
    BraceletController& bracelet_;
    std::deque<Showing> waiting_;  // the first is the one shown
    int shownCount_ = 0;
};

}  // namespace ninefold
