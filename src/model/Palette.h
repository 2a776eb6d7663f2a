#pragma once

#include <optional>

#include "model/DamageAttributes.h"
#include "model/Enchantment.h"
#include "model/ItemBase.h"
#include "model/Talent.h"
#include "platform/Color.h"

namespace ninefold {

// The colours that carry meaning in the game's texts and frames.

inline constexpr Rgb kCursedColor{0xb764ab};
inline constexpr Rgb kAncientColor{0xbd5844};

// Also colours talent ranks, consumable levels and bracelet levels; the index is brought into range.
Rgb TierColor(int index);
Rgb TierColor(ItemTiers tier);
Rgb DamageColor(DamageAttributes attribute);
Rgb TreeColor(TalentTypes tree);
// Only the types that can be rolled have a colour.
std::optional<Rgb> EnchantmentColor(EnchantmentTypes type);

}  // namespace ninefold
