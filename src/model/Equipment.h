#pragma once

#include "model/Item.h"

namespace ninefold {

// In the order of the primal items.
NINEFOLD_ENUM(EquipmentSlots, MainHand, Armor, Offhand, Ring, Necklace);

inline constexpr EnumArray<EquipmentSlots, ItemType> kSlotTypes{
    {ItemType::MainHand, ItemType::Armor, ItemType::Offhand, ItemType::Ring, ItemType::Necklace}};

// Where a piece of equipment is normally worn.
inline EquipmentSlots SlotOf(const Item& item) {
    for (const EquipmentSlots slot : EnumValues<EquipmentSlots>) {
        if (kSlotTypes[slot] == item.Type) return slot;
    }
    return EquipmentSlots::MainHand;
}

// The off hand may hold a second weapon.
inline bool Fits(const Item& item, EquipmentSlots slot) {
    return item.Type == kSlotTypes[slot] || (slot == EquipmentSlots::Offhand && item.Type == ItemType::MainHand);
}

// What the hero wears; an empty slot is null.
struct Equipment : EnumArray<EquipmentSlots, ItemPtr> {
    const ItemPtr& MainHand() const { return (*this)[EquipmentSlots::MainHand]; }
    const ItemPtr& Armor() const { return (*this)[EquipmentSlots::Armor]; }
    const ItemPtr& Offhand() const { return (*this)[EquipmentSlots::Offhand]; }
    const ItemPtr& Ring() const { return (*this)[EquipmentSlots::Ring]; }
    const ItemPtr& Necklace() const { return (*this)[EquipmentSlots::Necklace]; }
    // None with the main hand empty.
    WeaponTypes MainHandType() const { return MainHand() ? MainHand()->WeapType : WeaponTypes::None; }

    // The fixed enchantment of the type on the slot's item, or null.
    const Enchantment* Find(EquipmentSlots slot, EnchantmentTypes type) const {
        const ItemPtr& item = (*this)[slot];
        return item ? item->HasEnchantment(type) : nullptr;
    }
};

}  // namespace ninefold
