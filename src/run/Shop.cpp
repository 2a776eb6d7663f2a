/*
 * Stocks the merchant's slots, prices items and carries out the deals. FillShopSlots or
 * LoadShopItems sets the stock; a click on an open slot then hands its item to the item panel
 * together with this shop as the merchant. Selling swaps the shop panel for the inventory tab, and
 * the way back needs selling mode with no panel open. Both kinds of deal move coins and items
 * through the inventory and count as a shop transaction.
 */
#include "run/Shop.h"

#include <algorithm>

#include "combat/Player.h"
#include "inventory/ItemGeneration.h"
#include "model/Consumables.h"
#include "model/Numbers.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int pricePerTier = 80;
constexpr float tierMultiplayer = 0.2f;
constexpr int pricePerEnchant = 10;
constexpr int kPotionPriceDivisor = 6;
constexpr int kScrollPriceDivisor = 4;
constexpr int kSellingPriceDivisor = 6;

// Before any upgrade of the town's merchant.
constexpr int kOpenEquipmentSlots = 5;
constexpr int kOpenConsumableSlots = 2;

}  // namespace

void Shop::FillShopSlots() {
    for (int slot = 0; slot < kShopSlots; ++slot) itemsInSlots_[slot] = CreateStock(slot);
}

bool Shop::IsLocked(int slot) const {
    const MainGameController& game = run_.game;
    // Slot 7 gives 7 - 5 = 2, so it stays locked until ShopItemSlotsUnlocked reaches 3. Slots 0 to
    // 4 give a negative number and are open from a count of 0. Potions and scrolls work alike with
    // two open slots; mystery slots are not locked.
    if (slot < kFirstPotionSlot) return slot - kOpenEquipmentSlots >= game.ShopItemSlotsUnlocked;
    if (slot < kFirstScrollSlot) return slot - kFirstPotionSlot - kOpenConsumableSlots >= game.ShopPotionsUnlocked;
    if (slot < kFirstMysterySlot) return slot - kFirstScrollSlot - kOpenConsumableSlots >= game.ShopScrollsUnlocked;
    return false;
}

int Shop::CalculateItemPrice(const Item& item, bool selling) const {
    if (item.SpecialType == SpecialItemTypes::Primal) return 0;
    const int tier = static_cast<int>(item.Tier);
    // Tier number 2 with three enchantments: 0.4 + 240 becomes 240, plus 30 is 270 to buy and 270
    // / 6 = 45 to sell. The potion and scroll divisions come before the selling one, and each
    // drops its remainder.
    int price = Truncate(tierMultiplayer * static_cast<float>(tier) + static_cast<float>(pricePerTier * (tier + 1)));
    price += pricePerEnchant * static_cast<int>(item.Enchantments.size());
    if (item.IsPotion()) price /= kPotionPriceDivisor;
    if (item.IsScroll()) price /= kScrollPriceDivisor;
    return selling ? price / kSellingPriceDivisor : price;
}

void Shop::ShowShopPanel() {
    run_.itemPanel.EndSelling();
    run_.panels.Open(RunPanels::Shop);
}

bool Shop::CanClickSlot(int slot) const {
    // The range is checked before the array is read, and a sold slot is null and so refuses the
    // click.
    return run_.panels.IsTop(RunPanels::Shop) && slot >= 0 && slot < kShopSlots && itemsInSlots_[slot] &&
           !IsLocked(slot);
}

void Shop::SlotClicked(int slot) {
    if (CanClickSlot(slot)) run_.itemPanel.ShowForSale(itemsInSlots_[slot], *this);
}

void Shop::SellButtonClicked() {
    if (!run_.panels.CloseTop(RunPanels::Shop)) return;
    run_.tab = RunTabs::Inventory;
    run_.itemPanel.BeginSelling(*this);
}

void Shop::CloseButtonClicked() {
    run_.panels.CloseTop(RunPanels::Shop);
}

void Shop::BackToShop() {
    if (CanLeaveSellingMode()) ShowShopPanel();
}

void Shop::ExitSellingMode() {
    if (CanLeaveSellingMode()) run_.itemPanel.EndSelling();
}

void Shop::BuyItem(const ItemPtr& item) {
    auto* slot = std::ranges::find(itemsInSlots_, item);
    if (slot == itemsInSlots_.end()) return;
    // The slot is emptied first, and bought keeps the item alive. The parameter may refer to this
    // very slot, so only bought is used from here on.
    const ItemPtr bought = std::exchange(*slot, nullptr);
    // Priced before the reveal, so a mystery item costs what it did while hidden.
    run_.inventory.AddResource(ResourceTypes::Coins, -CalculateItemPrice(*bought, false), false);
    if (bought->MysteryItem) Enchantments::RevealMysteryItem(*bought, run_.statistics.CurrentLevel, run_.game.random);
    run_.inventory.AddItemToInventory(bought);
    ++run_.statistics.ShopTransactions;
}

void Shop::SellItem(int slotId) {
    // The price is read while the item is still in its slot; the next call may empty it.
    run_.inventory.AddResource(ResourceTypes::Coins, CalculateItemPrice(*run_.inventory.ItemAt(slotId), true), false);
    run_.inventory.ReduceItemsInSlot(slotId);
    ++run_.statistics.ShopTransactions;
}

ItemPtr Shop::CreateStock(int slot) {
    if (slot >= kFirstPotionSlot && slot < kFirstScrollSlot)
        return CreatePotion(run_.game.random, run_.player.PotionPower());
    if (slot >= kFirstScrollSlot && slot < kFirstMysterySlot) return CreateEnchantScroll(run_.game.random);
    const ItemBase* base = DrawItemBase(GetItemTier(run_), run_);
    const ItemRoll roll = slot < kFirstMysterySlot ? ItemRoll{} : ItemRoll{.numberOfEnch = 0, .mysteryItem = true};
    // When no base is drawn the slot stays null, just like a sold one.
    return base ? CreateItemOutOfBase(*base, roll, run_) : nullptr;
}

}  // namespace ninefold
