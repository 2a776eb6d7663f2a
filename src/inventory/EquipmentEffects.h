#pragma once

#include "model/Item.h"
#include "progression/RunContext.h"

namespace ninefold {

class Talents;

// Gives the hero a worn item's armour, stat enchantments and augmentation.
void ApplyItemEffects(const ItemPtr& item, const RunContext& run, Talents& talents);

// Takes them off again. The augmentation stays while another worn item carries it.
void RemoveItemEffects(const ItemPtr& item, const RunContext& run, Talents& talents);

}  // namespace ninefold
