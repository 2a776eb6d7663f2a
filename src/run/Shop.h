#pragma once

#include <array>

#include "inventory/Merchant.h"
#include "run/RoomContext.h"

namespace ninefold {

// Ten pieces of equipment, then five each of potions, scrolls and mystery items. A sold slot is null.
inline constexpr int kFirstPotionSlot = 10;
inline constexpr int kFirstScrollSlot = 15;
inline constexpr int kFirstMysterySlot = 20;
inline constexpr int kShopSlots = 25;
using ShopStock = std::array<ItemPtr, kShopSlots>;

// The level's merchant: RunPanels::Shop, and the selling mode of the bag. The deals are struck on the item panel.
class Shop final : private Merchant {
public:
    explicit Shop(const RoomContext& run) : run_(run) {}

    void FillShopSlots();
    void LoadShopItems(const ShopStock& stock) { itemsInSlots_ = stock; }
    const ShopStock& ItemsInSlots() const { return itemsInSlots_; }

    // A locked slot shows its item, but the town's merchant has yet to open it.
    bool IsLocked(int slot) const;
    int CalculateItemPrice(const Item& item, bool selling) const override;

    void ShowShopPanel();
    bool CanClickSlot(int slot) const;
    void SlotClicked(int slot);
    void SellButtonClicked();
    void CloseButtonClicked();

    // The two buttons that the bag has in selling mode.
    bool CanLeaveSellingMode() const { return run_.itemPanel.IsSelling() && run_.panels.Empty(); }
    void BackToShop();
    void ExitSellingMode();

private:
    void BuyItem(const ItemPtr& item) override;
    void SellItem(int slotId) override;
    ItemPtr CreateStock(int slot);

    RoomContext run_;
    ShopStock itemsInSlots_;
};

}  // namespace ninefold
