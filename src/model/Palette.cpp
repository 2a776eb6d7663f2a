/*
 * Looks up colours in constant tables whose rows follow the numbering of the enums, so reordering
 * an enum shifts its colours without any error. Only the tier lookup brings its index into range,
 * and the enchantment lookup searches a list for its row instead.
 */
#include "model/Palette.h"

#include <algorithm>

namespace ninefold {
namespace {

// The enum sets the size, so a tier added without a colour here still compiles and shows as 0,
// which is black.
constexpr std::array<std::uint32_t, EnumCount<ItemTiers>> kTierColors = {
    0xd8d2c4, 0x7fd66b, 0x62b0ff, 0xc98bff, 0xffa53d, 0xff6f61, 0x5fe0d2, 0xff8ad0, 0xffe45e, 0xffffff};
constexpr std::array<std::uint32_t, EnumCount<DamageAttributes>> kDamageColors = {
    0xffd9b0, 0xff8a3d, 0x8fd8ff, 0x9be04a, 0xc08cff, 0xffe97a, 0xc9d4e4, 0x7fd66b};
constexpr std::array<std::uint32_t, EnumCount<TalentTypes>> kTreeColors = {0xd0553a, 0x559e45, 0x3a8ccb, 0x8748bf,
                                                                           0x2f9c92, 0xc57c2c, 0xc0a62e};
// In the order of kNormalEnchantmentTypes.
constexpr std::array<std::uint32_t, kNormalEnchantmentTypes.size()> kEnchantmentColors = {
    0xff6a3d, 0x6be05a, 0x6a8cff, 0xffd83d, 0xff4a5a, 0x3fb4ff, 0xc070ff,
    0xd81e6e, 0x6ff0f0, 0xff9e2c, 0xc8ffb0, 0xa8b43a, 0xff9aa8, 0xa8c8ff};

}  // namespace

Rgb TierColor(int index) {
    // An index of -3 gives the first colour, and one past the end gives the last.
    return Rgb{kTierColors[std::clamp<int>(index, 0, kTierColors.size() - 1)]};
}

Rgb TierColor(ItemTiers tier) {
    return TierColor(static_cast<int>(tier));
}

Rgb DamageColor(DamageAttributes attribute) {
    return Rgb{kDamageColors[IndexOf(attribute)]};
}

Rgb TreeColor(TalentTypes tree) {
    return Rgb{kTreeColors[IndexOf(tree)]};
}

// The position found in kNormalEnchantmentTypes is also the row in the colour table, so both must
// change together.
std::optional<Rgb> EnchantmentColor(EnchantmentTypes type) {
    const auto* found = std::ranges::find(kNormalEnchantmentTypes, type);
    if (found == kNormalEnchantmentTypes.end()) return std::nullopt;
    return Rgb{kEnchantmentColors[found - kNormalEnchantmentTypes.begin()]};
}

}  // namespace ninefold
