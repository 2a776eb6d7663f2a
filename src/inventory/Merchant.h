#pragma once

#include "model/Item.h"

namespace ninefold {

// The shop, as the item panel sees it. The panel checks the item, the coins and the room before each call.
class Merchant {
public:
    virtual int CalculateItemPrice(const Item& item, bool selling) const = 0;
    // Takes the price, and moves the item from the stock to the inventory.
    virtual void BuyItem(const ItemPtr& item) = 0;
    // Pays the price, and takes one copy out of the inventory slot.
    virtual void SellItem(int slotId) = 0;

protected:
    ~Merchant() = default;
};

}  // namespace ninefold
