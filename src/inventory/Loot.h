#pragma once

#include <string>
#include <vector>

#include "model/Item.h"
#include "model/Level.h"
#include "model/ResourceTypes.h"
#include "model/RoomTypes.h"
#include "progression/RunContext.h"

namespace ninefold {

class InventoryController;
struct Talent;
struct Talisman;
struct TalismanBase;

// What a fight paid, for RunPanels::Rewards. The hero has it already.
struct RewardList {
    struct Entry {
        ResourceTypes Resource = ResourceTypes::Coins;
        ItemPtr Consumable;  // in place of a resource
        std::string Label;
        bool Lost = false;  // the consumable found no room
    };

    std::vector<Entry> Entries;
    int BonusPercent = 0;
};

// One prize, for RunPanels::ItemReward: an item, or a talent or a talisman that the hero has already.
struct Prize {
    ItemPtr item;
    int copies = 1;  // added when the prize is taken; 0 for an item that the hero holds already
    int rerollsLeft = 0;
    const Talent* talent = nullptr;
    const Talisman* talisman = nullptr;
};

// The list is empty, or the prize holds no item, when that part of the loot did not drop.
struct RoomLoot {
    RewardList list;
    Prize prize;
};

// Everything but the prize goes into the inventory at once.
RoomLoot RollRoomLoot(RoomTypes roomType, Stages stage, InventoryController& inventory, const RunContext& run);

// Each gives null when there is nothing to give.
ItemPtr RollGiftItem(const RunContext& run);
ItemPtr RollGiftConsumable(const RunContext& run);
const TalentBase* RollGiftTalent(const RunContext& run);
const TalismanBase* RollTalisman(const RunContext& run);
ItemPtr RollPrimalItem(const RunContext& run);
// Another item of the same tier.
ItemPtr RollReplacement(const Item& item, const RunContext& run);

}  // namespace ninefold
