#pragma once

#include "model/Item.h"

namespace ninefold {

// In the order of the primal items.
NINEFOLD_ENUM(EquipmentSlots, MainHand, Armor, Offhand, Ring, Necklace);

// What the hero wears; an empty slot is null. The off hand may hold a second weapon.
struct Equipment : EnumArray<EquipmentSlots, ItemPtr> {
    const ItemPtr& MainHand() const { return (*this)[EquipmentSlots::MainHand]; }
    const ItemPtr& Armor() const { return (*this)[EquipmentSlots::Armor]; }
    const ItemPtr& Offhand() const { return (*this)[EquipmentSlots::Offhand]; }
    const ItemPtr& Ring() const { return (*this)[EquipmentSlots::Ring]; }
    const ItemPtr& Necklace() const { return (*this)[EquipmentSlots::Necklace]; }

    // The fixed enchantment of the type on the slot's item, or null.
    const Enchantment* Find(EquipmentSlots slot, EnchantmentTypes type) const {
        const ItemPtr& item = (*this)[slot];
        return item ? item->HasEnchantment(type) : nullptr;
    }
};

}  // namespace ninefold
