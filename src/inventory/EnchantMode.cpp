/*
 * Puts the enchantment of a scroll on an item in the inventory. EnchantScrollUsed stores the
 * scroll and opens the mode's panel, Enchant applies it to one slot, and closing the panel ends
 * the mode. The scroll is used up only in Enchant, so cancelling costs nothing.
 */
#include "inventory/EnchantMode.h"

#include <algorithm>

#include "model/Enchantments.h"
#include "model/PanelStack.h"
#include "state/MainGameController.h"

namespace ninefold {

bool CheckIfItemEnchantable(const Item& item, const Item& scroll) {
    if (item.IsConsumable()) return false;
    // Below the limit any scroll fits, even one of a type the item has; at the limit only a type
    // already there and below its top level can be raised.
    if (item.Enchantments.size() < kMaxRandomEnchantments) return true;
    const auto same = std::ranges::find(item.Enchantments, scroll.EnchantType, &Enchantment::Type);
    return same != item.Enchantments.end() && item.EffectiveLevel(*same) < kMaxEnchantmentLevel;
}

void EnchantMode::EnchantScrollUsed(ItemPtr scroll) {
    currentScroll_ = std::move(scroll);
    run_.panels.Open(RunPanels::EnchantMode);
}

bool EnchantMode::IsOn() const {
    return run_.panels.IsOpen(RunPanels::EnchantMode);
}

bool EnchantMode::CanEnchant(int slotId) const {
    const ItemPtr item = inventory_.ItemAt(slotId);
    // The panel test comes before currentScroll_ is dereferenced, which is null until a scroll is
    // read.
    return run_.panels.IsTop(RunPanels::EnchantMode) && item && CheckIfItemEnchantable(*item, *currentScroll_);
}

void EnchantMode::Enchant(int slotId) {
    if (!CanEnchant(slotId)) return;
    inventory_.ChangeItem(inventory_.ItemAt(slotId), [this](Item& item) {
        const Item& scroll = *currentScroll_;
        // Only an enchantment that is new to the item takes a draw.
        const bool isNew = std::ranges::count(item.Enchantments, scroll.EnchantType, &Enchantment::Type) == 0;
        Enchantments::Merge(item,
                            isNew ? Enchantments::Fixed(scroll.EnchantType, scroll.ConsumableLevel, run_.game.random)
                                  : Enchantment{scroll.ConsumableLevel, scroll.EnchantType});
    });
    inventory_.ReduceItemsInSlot(inventory_.FindSlot(*currentScroll_));
    CancelEnchantMode();
}

void EnchantMode::CancelEnchantMode() {
    run_.panels.CloseTop(RunPanels::EnchantMode);
}

}  // namespace ninefold
