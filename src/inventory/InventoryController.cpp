/*
 * Keeps the bag, the worn equipment and the run's currencies in step with the hero's stats. Bag
 * items and their counters share one index, while worn items live in the hero's state, so an item
 * changes place by handing over a shared pointer. Equipping or changing worn gear pairs the
 * applying and removing of item effects and then recomputes the stats. Resources take one of two
 * paths: materials go to the totals in run_.game, currencies to this object, with curses and
 * blessings applied to rewards.
 */
#include "inventory/InventoryController.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "inventory/EquipmentEffects.h"
#include "model/HeroState.h"
#include "model/Numbers.h"
#include "model/PanelStack.h"
#include "model/RunStatistics.h"
#include "model/StartingGear.h"
#include "progression/RunEffects.h"
#include "progression/Talents.h"
#include "state/MainGameController.h"
#include "state/Progress.h"

namespace ninefold {
namespace {

// One row per currency. The member pointer lets a single code path read and write whichever field
// the row stands for.
struct CurrencyRules {
    int Currencies::*amount;
    EffectNames curse;
    EffectNames blessing;
    NotificationTypes popUp;
};

// In the order of ResourceTypes: first these, then the town's materials.
constexpr std::array<CurrencyRules, 4> kCurrencies = {{
    {&Currencies::coins, EffectNames::CurseGold, EffectNames::BlessGold, NotificationTypes::Coins},
    {&Currencies::magicDust, EffectNames::CurseDust, EffectNames::BlessDust, NotificationTypes::MagicDust},
    {&Currencies::herbs, EffectNames::CurseHerbs, EffectNames::BlessHerbs, NotificationTypes::Herbs},
    {&Currencies::fieryDust, EffectNames::CurseFieryDust, EffectNames::BlessFieryDust, NotificationTypes::FieryDust},
}};

// Starts at the first material, so the index is the resource's number less the four currencies:
// Wood, number 4, takes entry 0.
constexpr std::array kMaterialsCollected = {&RunStatistics::WoodCollected, &RunStatistics::StoneCollected,
                                            &RunStatistics::GemsCollected, &RunStatistics::GoldCollected};

void Add(int& total, int amount) {
    total = SaturatingAdd(total, amount);
}

// The sum is truncated, not the percentage: 30 % off 5 leaves 3.
int ChangedByPercent(int amount, float percent) {
    const auto whole = static_cast<float>(amount);
    return Truncate(whole + whole * percent / 100);
}

// Equipment never stacks. Consumables need the same kind and level, and then the same potion or
// enchantment type.
bool Stacks(const Item& a, const Item& b) {
    if (!a.IsConsumable() || !b.IsConsumable()) return false;
    if (a.ConsumType != b.ConsumType || a.ConsumableLevel != b.ConsumableLevel) return false;
    return a.IsPotion() ? a.PotionType == b.PotionType : a.EnchantType == b.EnchantType;
}

bool IsBagSlot(int slotId) {
    return slotId >= 0 && slotId < kInventorySlots;
}

int FirstSlot(const InventorySlots& slots, auto test) {
    const auto found = std::ranges::find_if(slots, test);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

}  // namespace

// Both items are made new for this run, so later changes to the worn weapon leave the game's
// StartingWeapon as it was.
void InventoryController::EquipStartingGear() {
    EquipItem(std::make_shared<Item>(run_.game.StartingWeapon.value()), false);
    EquipItem(std::make_shared<Item>(Item::Equipable(run_.game.catalogue.itemBases.at(kStartingArmorId))), false);
}

// Worn items go through EquipItem so that their effects reach the hero, and they go first, while
// the bag is still empty. The currencies are assigned directly, which raises no pop-ups and counts
// nothing as earned.
void InventoryController::Restore(const Equipment& worn, const InventorySlots& slots, const Currencies& currencies) {
    using enum EquipmentSlots;
    for (const EquipmentSlots slot : {MainHand, Offhand, Armor, Ring, Necklace}) {
        if (worn[slot]) EquipItem(worn[slot], slot == Offhand);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // An item without a name counts as an empty slot.
        if (!slots[i] || slots[i]->name.empty()) continue;
        slots_[i] = slots[i];
        slots_[i]->OnPlayer = false;
        // A consumable saved with 0 or less becomes a single one; equipment is 1 whatever was
        // stored.
        slots_[i]->Quantity = slots_[i]->IsConsumable() ? std::max(slots_[i]->Quantity, 1) : 1;
        if (slots_[i]->Quantity > 1) ShowStackSize(static_cast<int>(i));
    }
    currencies_ = currencies;
}

const Equipment& InventoryController::Worn() const {
    return run_.hero.worn;
}

std::string_view InventoryController::SlotCounter(int slotId) const {
    return IsBagSlot(slotId) ? std::string_view(counters_[slotId]) : std::string_view();
}

void InventoryController::ShowStackSize(int slot) {
    counters_[slot] = std::to_string(slots_[slot]->Quantity);
}

ItemPtr InventoryController::ItemAt(int slotId) const {
    if (IsBagSlot(slotId)) return slots_[slotId];
    // Widened before the subtraction, so that even the lowest int cannot overflow. Id 100 gives
    // slot number 0; an id outside the enum gives no slot and so null.
    const auto worn = EnumFromNumber<EquipmentSlots>(std::int64_t{slotId} - kFirstWornSlot);
    return worn ? run_.hero.worn[*worn] : nullptr;
}

int InventoryController::FindSlot(const Item& item) const {
    // Compares addresses, not contents: two identical swords are different items here.
    return FirstSlot(slots_, [&](const ItemPtr& held) { return held.get() == &item; });
}

int InventoryController::GetFirstEmptySlot() const {
    return FirstSlot(slots_, [](const ItemPtr& held) { return !held; });
}

int InventoryController::FindStack(const Item& item) const {
    return FirstSlot(slots_, [&](const ItemPtr& held) { return held && Stacks(*held, item); });
}

bool InventoryController::HasRoomFor(const Item& item) const {
    return !IsFull() || FindStack(item) >= 0;
}

// The quantity argument decides, not the item's own Quantity. Joining a stack adds to the object
// already held, and the passed one is not stored: 3 held and 2 added leave the old object with 5.
void InventoryController::AddItemToInventory(const ItemPtr& item, int quantity) {
    if (!item) return;
    int slot = FindStack(*item);
    if (slot >= 0) {
        Add(slots_[slot]->Quantity, quantity);
    } else if (slot = GetFirstEmptySlot(); slot >= 0) {
        item->Quantity = item->IsConsumable() ? quantity : 1;
        slots_[slot] = item;
    }
    if (slot >= 0 && item->IsConsumable()) ShowStackSize(slot);
}

void InventoryController::MakeSlotEmpty(int slotId) {
    // Ids outside the bag are ignored, so callers can pass the -1 of FindSlot straight on.
    if (!IsBagSlot(slotId)) return;
    slots_[slotId] = nullptr;
    counters_[slotId].clear();
}

void InventoryController::ReduceItemsInSlot(int slotId) {
    if (!IsBagSlot(slotId) || !slots_[slotId]) return;
    if (--slots_[slotId]->Quantity <= 0) return MakeSlotEmpty(slotId);
    ShowStackSize(slotId);
}

void InventoryController::RemovePrimalItems() {
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        if (slots_[slot] && slots_[slot]->SpecialType == SpecialItemTypes::Primal) MakeSlotEmpty(slot);
    }
}

bool InventoryController::CanSort() const {
    return run_.panels.Empty();
}

void InventoryController::SortItems() {
    if (!CanSort()) return;
    // The copy keeps the items alive while the bag is emptied below.
    InventorySlots items = slots_;
    for (int slot = 0; slot < kInventorySlots; ++slot) MakeSlotEmpty(slot);
    // The nulls are moved behind the items and cut off, because the sort key dereferences each
    // pointer.
    const auto held = std::ranges::subrange(items.begin(), std::ranges::remove(items, nullptr).begin());
    std::ranges::stable_sort(held, {}, [](const ItemPtr& item) {
        return std::tuple(item->Type, item->WeapType, item->ArmorType, item->ConsumType);
    });
    // The quantity must be passed on, or the default of 1 would shrink a stack of 5 to a single
    // one. Equal stacks that lay apart merge here.
    for (const ItemPtr& item : held) AddItemToInventory(item, item->Quantity);
}

// Takes the pointer by value, so the item survives the emptying of its bag slot. Consumables are
// turned away without a change.
void InventoryController::EquipItem(ItemPtr item, bool forceOffhand) {
    if (item->IsConsumable()) return;
    Equipment& worn = run_.hero.worn;
    // Comes before the old item is put back: in a full bag this frees the slot that it needs. An
    // item that was not in the bag frees nothing.
    MakeSlotEmpty(FindSlot(*item));
    // The new item is in its slot before the old one's effects are removed, so an augmentation
    // that both carry is still found on a worn item and stays.
    const ItemPtr old = std::exchange(worn[forceOffhand ? EquipmentSlots::Offhand : SlotOf(*item)], item);

    item->OnPlayer = true;
    ApplyItemEffects(item, run_, talents_);
    if (old) {
        old->OnPlayer = false;
        RemoveItemEffects(old, run_, talents_);
        if (old->SpecialType != SpecialItemTypes::Primal) AddItemToInventory(old);
    }
    talents_.ApplyShieldBonus();
    UpdateAllStats(run_);

    // Looks at both hands after each change, so it does not matter which of the two weapons was
    // put on last.
    if (worn.MainHand() && worn.MainHand()->WeapType == WeaponTypes::Staff && worn.Offhand() &&
        worn.Offhand()->WeapType == WeaponTypes::Sword) {
        effects_.EnableSpecialEffect(EffectNames::GandalfBlessing);
    }
}

void InventoryController::ChangeItem(const ItemPtr& item, const std::function<void(Item&)>& change) {
    // The old effects must come off before the change, since afterwards the item no longer holds
    // the amounts that were given. An item in the bag gave none.
    if (item->OnPlayer) RemoveItemEffects(item, run_, talents_);
    change(*item);
    item->UpdateItemStats();
    if (!item->OnPlayer) return;
    ApplyItemEffects(item, run_, talents_);
    UpdateAllStats(run_);
}

int InventoryController::Amount(ResourceTypes resource) const {
    // Null for a currency, which is how the two kinds of resource are told apart.
    const Counter material = CounterOf(resource);
    return material ? run_.game.*material : currencies_.*kCurrencies[IndexOf(resource)].amount;
}

void InventoryController::AddResource(ResourceTypes resource, int amount, bool reward) {
    const std::size_t index = IndexOf(resource);
    if (const Counter material = CounterOf(resource)) {
        Add(run_.game.*material, amount);
        Add(run_.statistics.*kMaterialsCollected[index - kCurrencies.size()], amount);
        return;
    }

    const CurrencyRules& currency = kCurrencies[index];
    // With both active, the curse comes first and each step truncates: at 30 percent, 10 becomes 7
    // and then 9, not 10.
    if (reward && run_.hero.effects.IsEffectActive(currency.curse))
        amount = ChangedByPercent(amount, -kRunEffectPercent);
    if (reward && run_.hero.effects.IsEffectActive(currency.blessing))
        amount = ChangedByPercent(amount, kRunEffectPercent);
    // Counts coins after curses and blessings. Payments are left out, so spending does not lower
    // the achievement's total.
    if (resource == ResourceTypes::Coins && amount > 0) {
        Add(run_.statistics.CoinsEearned, amount);
        run_.game.events.AchievementValueUnlock.Emit(AchievementTypes::CoinsOnRunCollected,
                                                     run_.statistics.CoinsEearned);
    }
    Add(currencies_.*currency.amount, amount);
    run_.game.events.Gained.Emit(currency.popUp, amount);
}

}  // namespace ninefold
