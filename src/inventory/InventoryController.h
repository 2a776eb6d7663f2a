#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/Equipment.h"
#include "model/ResourceTypes.h"
#include "progression/RunContext.h"

namespace ninefold {

class RunEffects;
class Talents;

// Slot ids 0..19 are the bag's; the worn slots follow from 100.
inline constexpr int kInventorySlots = 20;
inline constexpr int kFirstWornSlot = 100;

constexpr int SlotId(EquipmentSlots slot) {
    return kFirstWornSlot + static_cast<int>(slot);
}

using InventorySlots = std::array<ItemPtr, kInventorySlots>;

struct Currencies {
    int coins = 0;
    int magicDust = 0;
    int herbs = 0;
    int fieryDust = 0;

    bool operator==(const Currencies&) const = default;
};

inline constexpr std::string_view kNotEnoughCoins = "Not enough coins";

// What the hero carries, wears and can spend. The worn items themselves are in HeroState::worn.
// Sorting is the player's only direct action here; the others come through ItemPanel.
class InventoryController {
public:
    InventoryController(const RunContext& run, Talents& talents, RunEffects& effects)
        : run_(run), talents_(talents), effects_(effects) {}

    // A new run starts with the one, a resumed run with the other, after its talents and run effects.
    void EquipStartingGear();
    void Restore(const Equipment& worn, const InventorySlots& slots, const Currencies& currencies);

    const InventorySlots& Slots() const { return slots_; }
    // What a bag slot's counter reads. It follows the stack only where a rule writes it, so a single potion that was
    // picked up reads "1" and one that was resumed reads nothing. Empty for any other id.
    std::string_view SlotCounter(int slotId) const;
    const Equipment& Worn() const;
    // For any slot id; null for an empty slot or an id that names none.
    ItemPtr ItemAt(int slotId) const;
    // -1 for none.
    int FindSlot(const Item& item) const;
    int GetFirstEmptySlot() const;
    bool IsFull() const { return GetFirstEmptySlot() < 0; }
    // A slot is free, or the item joins a stack.
    bool HasRoomFor(const Item& item) const;

    // An item for which there is no room is deliberately lost.
    void AddItemToInventory(const ItemPtr& item, int quantity = 1);
    void MakeSlotEmpty(int slotId);
    // Takes one copy off a stack, or the item out of its slot.
    void ReduceItemsInSlot(int slotId);
    void RemovePrimalItems();

    bool CanSort() const;
    void SortItems();

    // The item leaves the bag and the one it replaces goes there, unless that is primal: then it is deliberately gone.
    void EquipItem(ItemPtr item, bool forceOffhand);
    // The one safe way to change a piece of equipment that may be worn: the hero's stats and its texts follow.
    void ChangeItem(const ItemPtr& item, const std::function<void(Item&)>& change);

    const Currencies& Purse() const { return currencies_; }
    int Amount(ResourceTypes resource) const;
    // A payment is a negative amount. Blessings and curses change only rewards.
    void AddResource(ResourceTypes resource, int amount, bool reward);

private:
    int FindStack(const Item& item) const;
    void ShowStackSize(int slot);

    RunContext run_;
    Talents& talents_;
    RunEffects& effects_;
    InventorySlots slots_;
    std::array<std::string, kInventorySlots> counters_;
    Currencies currencies_;
};

}  // namespace ninefold
