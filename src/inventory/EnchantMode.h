#pragma once

#include "inventory/InventoryController.h"

namespace ninefold {

// From reading a scroll until it is put on an item or put away. It holds RunPanels::EnchantMode open, so that
// nothing else can move an item meanwhile.
class EnchantMode {
public:
    EnchantMode(const RunContext& run, InventoryController& inventory) : run_(run), inventory_(inventory) {}

    // The scroll lies in the bag.
    void EnchantScrollUsed(ItemPtr scroll);

    bool IsOn() const;
    // While it is on.
    const Item& CurrentScroll() const { return *currentScroll_; }

    bool CanEnchant(int slotId) const;
    void Enchant(int slotId);
    void CancelEnchantMode();

private:
    RunContext run_;
    InventoryController& inventory_;
    ItemPtr currentScroll_;
};

bool CheckIfItemEnchantable(const Item& item, const Item& scroll);

}  // namespace ninefold
