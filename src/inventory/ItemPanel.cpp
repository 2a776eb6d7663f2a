/*
 * Decides what the player can do with one shown item and carries it out. Slot clicks and other
 * panels lead to one opening step, which fixes the item, mode and merchant; the labels and
 * refusals are then worked out afresh from these, the bag and the fight. Each button asks the same
 * check that its display uses before it acts, hands the work to the inventory, merchant, enchant
 * mode or combat, and closes the panel afterwards.
 */
#include "inventory/ItemPanel.h"

#include "combat/CombatController.h"
#include "combat/CombatPotions.h"
#include "combat/Player.h"
#include "inventory/Potions.h"
#include "model/Consumables.h"
#include "model/HeroState.h"
#include "model/PanelStack.h"

namespace ninefold {

bool ItemPanel::CanClickSlot(int slotId) const {
    // Enchant mode answers first and alone, so the test for open panels does not apply to it.
    if (enchantMode_.IsOn()) return enchantMode_.CanEnchant(slotId);
    return run_.panels.Empty() && inventory_.ItemAt(slotId);
}

void ItemPanel::SlotClicked(int slotId) {
    if (!CanClickSlot(slotId)) return;
    if (enchantMode_.IsOn()) {
        enchantMode_.Enchant(slotId);
    } else {
        // Outside selling the buyer is null, which leaves the panel without a price.
        Open(inventory_.ItemAt(slotId), IsSelling() ? ItemModes::Sell : ItemModes::Inventory, buyer_);
    }
}

void ItemPanel::ShowForSale(ItemPtr item, Merchant& merchant) {
    Open(std::move(item), ItemModes::Shop, &merchant);
}

void ItemPanel::ShowItem(ItemPtr item, ItemModes mode) {
    Open(std::move(item), mode, nullptr);
}

void ItemPanel::Open(ItemPtr item, ItemModes mode, Merchant* merchant) {
    // A second item cannot replace the one shown: the panel has to be closed first.
    if (!item || run_.panels.IsOpen(RunPanels::Item)) return;
    item_ = std::move(item);
    mode_ = mode;
    merchant_ = merchant;
    run_.panels.Open(RunPanels::Item);
}

ItemTexts ItemPanel::Describe(const Item& item) const {
    ItemTexts texts = DescribeItem(item, run_.hero.effects.GetNumberOfactiveCurses());
    // A potion's text depends on the hero's potion power, so it is filled in here and not by
    // DescribeItem.
    if (item.IsPotion()) {
        texts.SecStat2 = PotionDescription(item.PotionType, item.ConsumableLevel, run_.player.PotionPower());
    }
    return texts;
}

std::optional<int> ItemPanel::Price() const {
    if (!merchant_) return std::nullopt;
    return merchant_->CalculateItemPrice(*item_, mode_ == ItemModes::Sell);
}

std::string_view ItemPanel::UseLabel() const {
    // Tested before the bag, because an item for sale does not lie there yet. Below, a worn item
    // fails the bag test and so gets no button.
    if (mode_ == ItemModes::Shop) return "Buy";
    if (!IsInBag()) return {};
    if (mode_ == ItemModes::Sell) return "Sell";
    if (mode_ != ItemModes::Inventory) return {};
    return item_->IsConsumable() ? "Use" : "Equip";
}

bool ItemPanel::CanUse() const {
    return IsOnTop() && !UseLabel().empty() && Refusal().empty();
}

std::string_view ItemPanel::Refusal() const {
    if (mode_ == ItemModes::Shop) {
        // Price is an optional; when it is empty this comparison is false and refuses nothing.
        if (inventory_.Purse().coins < Price()) return kNotEnoughCoins;
        if (inventory_.IsFull()) return "The bag is full";
    } else if (mode_ == ItemModes::Inventory && IsInBag()) {
        if (run_.combat.InCombat && !item_->IsPotion()) return "Not during a fight";
        // Equipping would push out the item worn in that slot, so a cursed one there blocks it.
        // Consumables are tested first because they take no slot.
        if (!item_->IsConsumable() && IsCursed(SlotOf(*item_))) return "A cursed item will not come off";
    }
    return {};
}

void ItemPanel::UseButtonClicked() {
    if (!CanUse()) return;
    if (mode_ == ItemModes::Shop) {
        merchant_->BuyItem(item_);
    } else if (mode_ == ItemModes::Sell) {
        merchant_->SellItem(inventory_.FindSlot(*item_));
    } else {
        UseItem();
    }
    // Closed after the action, which still needs item_ and the mode.
    run_.panels.Close(RunPanels::Item);
}

void ItemPanel::UseItem() {
    if (item_->IsScroll()) {
        // The scroll is not taken from the bag here; enchant mode receives it.
        enchantMode_.EnchantScrollUsed(item_);
    } else if (item_->IsPotion()) {
        // The stack shrinks before the effect. Even when this empties the slot, item_ keeps the
        // potion alive for the next line.
        inventory_.ReduceItemsInSlot(inventory_.FindSlot(*item_));
        DrinkPotion(*item_, run_);
    } else {
        inventory_.EquipItem(item_, false);
    }
}

// Either talent is enough for a dagger, while a sword or polearm needs dual_wielding. Other
// weapons and worn items get no button.
bool ItemPanel::ShowsOffhandButton() const {
    if (mode_ != ItemModes::Inventory || item_->Type != ItemType::MainHand || !IsInBag()) return false;
    const WeaponTypes weapon = item_->WeapType;
    if (weapon == WeaponTypes::Dagger && run_.hero.talents.Owned(TalentNames::dual_daggers)) return true;
    return (weapon == WeaponTypes::Sword || weapon == WeaponTypes::Dagger || weapon == WeaponTypes::Polearm) &&
           run_.hero.talents.Owned(TalentNames::dual_wielding);
}

bool ItemPanel::CanEquipOffhand() const {
    // Looks at the offhand's curse, not at that of the item's usual slot as Refusal does.
    return IsOnTop() && ShowsOffhandButton() && !run_.combat.InCombat && !IsCursed(EquipmentSlots::Offhand);
}

void ItemPanel::OffhandButtonClicked() {
    if (!CanEquipOffhand()) return;
    inventory_.EquipItem(item_, true);
    run_.panels.Close(RunPanels::Item);
}

std::string_view ItemPanel::DropLabel() const {
    if (mode_ != ItemModes::Inventory || !IsInBag()) return {};
    return item_->IsPotion() ? "Throw" : "Drop";
}

bool ItemPanel::CanDrop() const {
    return IsOnTop() && !DropLabel().empty() && DropRefusal().empty();
}

// A plain drop has nothing to refuse. For a throw, a potion without a thrown effect is reported
// before a missing target, since choosing an enemy would not help it.
std::string_view ItemPanel::DropRefusal() const {
    if (DropLabel().empty() || !IsThrown()) return {};
    if (!HasThrownEffect(*item_)) return "Thrown, this potion would do nothing";
    if (!run_.combat.CanThrowPotion()) return "Choose an enemy to throw it at";
    return {};
}

void ItemPanel::DropButtonClicked() {
    if (!CanDrop()) return;
    // Out of a fight the potion is simply dropped. Either way just one copy leaves the stack.
    if (IsThrown()) run_.combat.ThrowPotionAtEnemy(*item_);
    inventory_.ReduceItemsInSlot(inventory_.FindSlot(*item_));
    run_.panels.Close(RunPanels::Item);
}

void ItemPanel::AugmentationOnItemClicked() {
    if (IsOnTop() && item_->Augmentation) run_.panels.Open(RunPanels::TalentInfo);
}

void ItemPanel::CloseTalentInfo() {
    run_.panels.CloseTop(RunPanels::TalentInfo);
}

void ItemPanel::CloseItemPanel() {
    run_.panels.CloseTop(RunPanels::Item);
}

void ItemPanel::Dismiss() {
    // The panels opened from the item go first, the item's own last.
    for (const RunPanels panel : {RunPanels::TalentInfo, RunPanels::Compare, RunPanels::Item}) run_.panels.Close(panel);
}

bool ItemPanel::IsOnTop() const {
    return run_.panels.IsTop(RunPanels::Item);
}

bool ItemPanel::IsThrown() const {
    return item_ && item_->IsPotion() && run_.combat.InCombat;
}

bool ItemPanel::IsInBag() const {
    // Searches by identity, so a stock item equal to one in the bag still counts as outside it.
    return inventory_.FindSlot(*item_) >= 0;
}

bool ItemPanel::IsCursed(EquipmentSlots slot) const {
    const ItemPtr& worn = run_.hero.worn[slot];
    return worn && worn->SpecialType == SpecialItemTypes::Cursed;
}

}  // namespace ninefold
