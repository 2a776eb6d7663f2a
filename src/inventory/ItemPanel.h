#pragma once

#include <optional>
#include <string_view>

#include "inventory/EnchantMode.h"
#include "inventory/Merchant.h"
#include "model/ItemTexts.h"

namespace ninefold {

enum class ItemModes { Inventory, Shop, Sell, Reward, Forge };

// The panel that shows one item, and all that can be done with it there: RunPanels::Item, and
// RunPanels::TalentInfo for its augmentation. The mode is fixed when the panel opens.
class ItemPanel {
public:
    ItemPanel(const RunContext& run, InventoryController& inventory, EnchantMode& enchantMode)
        : run_(run), inventory_(inventory), enchantMode_(enchantMode) {}

    // A tap on a bag or worn slot: opens the panel, or in enchant mode enchants the item.
    bool CanClickSlot(int slotId) const;
    void SlotClicked(int slotId);

    // Meanwhile the slots open in Sell mode.
    void BeginSelling(Merchant& merchant) { buyer_ = &merchant; }
    void EndSelling() { buyer_ = nullptr; }
    bool IsSelling() const { return buyer_ != nullptr; }

    // For other panels, over which it opens: an item of the shop's stock, or one to look at in Reward or Forge mode.
    void ShowForSale(ItemPtr item, Merchant& merchant);
    void ShowItem(ItemPtr item, ItemModes mode);

    // While the panel is open.
    ItemModes Mode() const { return mode_; }
    const Item& ShownItem() const { return *item_; }
    ItemTexts Texts() const { return Describe(*item_); }
    // Any item's card, with the numbers that this hero would get.
    ItemTexts Describe(const Item& item) const;
    // In Shop and Sell mode.
    std::optional<int> Price() const;

    // A button with an empty label is hidden.
    std::string_view UseLabel() const;  // "Use", "Equip", "Buy" or "Sell"
    bool CanUse() const;
    // Why the use button does not work; empty when it does.
    std::string_view Refusal() const;
    void UseButtonClicked();

    bool ShowsOffhandButton() const;
    bool CanEquipOffhand() const;
    void OffhandButtonClicked();

    std::string_view DropLabel() const;  // "Drop" or "Throw"
    bool CanDrop() const;
    // Why the drop button does not work, where there is something to tell; empty otherwise.
    std::string_view DropRefusal() const;
    void DropButtonClicked();

    void AugmentationOnItemClicked();
    void CloseTalentInfo();
    void CloseItemPanel();
    // Closes it wherever it lies, with what was opened from it.
    void Dismiss();

private:
    void Open(ItemPtr item, ItemModes mode, Merchant* merchant);
    bool IsOnTop() const;
    bool IsInBag() const;
    // In a fight the drop button throws a potion at the selected enemy.
    bool IsThrown() const;
    bool IsCursed(EquipmentSlots slot) const;
    void UseItem();

    RunContext run_;
    InventoryController& inventory_;
    EnchantMode& enchantMode_;
    Merchant* buyer_ = nullptr;

    ItemPtr item_;
    ItemModes mode_ = ItemModes::Inventory;
    Merchant* merchant_ = nullptr;
};

}  // namespace ninefold
