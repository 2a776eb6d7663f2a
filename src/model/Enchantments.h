#pragma once

#include "model/Item.h"
#include "platform/Random.h"

// The rolls that put enchantments on items. Their levels grow with the run's level number.
namespace ninefold::Enchantments {

inline constexpr int kRollCount = -1;

// Adds the armour-typed rolls, then count random ones, then the fixed ones. The caller rebuilds the texts.
void AddEnchantment(Item& item, int count, int runLevel, Random& random);

// Rolls a mystery item's hidden enchantments and shows them.
void RevealMysteryItem(Item& item, int runLevel, Random& random);

// An enchantment of a known type.
Enchantment Fixed(EnchantmentTypes type, int level, Random& random);

// Raises the item's first random enchantment of the same type by the level, or adds a new one.
void Merge(Item& item, Enchantment enchantment);

}  // namespace ninefold::Enchantments
