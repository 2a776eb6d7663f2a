#pragma once

#include <vector>

#include "model/Enchantments.h"
#include "model/Item.h"
#include "progression/RunContext.h"

namespace ninefold {

struct ItemRoll {
    int numberOfEnch = Enchantments::kRollCount;
    bool addType = false;  // may come out cursed, ancient or augmented
    bool mysteryItem = false;
    bool primalItem = false;
};

// Rolls a tier by the chances of the run's level.
ItemTiers GetItemTier(const RunContext& run);

// The unlocked equipment of exactly this tier.
std::vector<const ItemBase*> UnlockedItemsOfTier(ItemTiers tier, const RunContext& run);

// Draws unlocked equipment of the tier, or of the nearest lower one that has any. Null when none has.
const ItemBase* DrawItemBase(ItemTiers tier, const RunContext& run);

ItemPtr CreateItemOutOfBase(const ItemBase& base, const ItemRoll& roll, const RunContext& run);

// An item that the hero holds goes through InventoryController::ChangeItem for these two.
void AddAugmentationToWeapon(Item& item, const RunContext& run);
void ReforgeItem(Item& item, const RunContext& run);

}  // namespace ninefold
