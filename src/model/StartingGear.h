#pragma once

#include <array>

namespace ninefold {

// The entries of the item database that a new hero wears.
inline constexpr int kStartingArmorId = 1;
inline constexpr std::array kStartingWeaponIds = {0, 4, 5, 6, 7};  // in the order of WeaponTypes

}  // namespace ninefold
