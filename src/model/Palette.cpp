#include "model/Palette.h"

#include <algorithm>

namespace ninefold {

namespace {

constexpr std::array<std::uint32_t, EnumCount<ItemTiers>> kTierColors = {
    0xD8D2C4, 0x7FD66B, 0x62B0FF, 0xC98BFF, 0xFFA53D, 0xFF6F61, 0x5FE0D2, 0xFF8AD0, 0xFFE45E, 0xFFFFFF};
constexpr std::array<std::uint32_t, EnumCount<DamageAttributes>> kDamageColors = {
    0xFFD9B0, 0xFF8A3D, 0x8FD8FF, 0x9BE04A, 0xC08CFF, 0xFFE97A, 0xC9D4E4, 0x7FD66B};
constexpr std::array<std::uint32_t, EnumCount<TalentTypes>> kTreeColors = {0xD0553A, 0x559E45, 0x3A8CCB, 0x8748BF,
                                                                           0x2F9C92, 0xC57C2C, 0xC0A62E};
// In the order of kNormalEnchantmentTypes.
constexpr std::array<std::uint32_t, kNormalEnchantmentTypes.size()> kEnchantmentColors = {
    0xFF6A3D, 0x6BE05A, 0x6A8CFF, 0xFFD83D, 0xFF4A5A, 0x3FB4FF, 0xC070FF,
    0xD81E6E, 0x6FF0F0, 0xFF9E2C, 0xC8FFB0, 0xA8B43A, 0xFF9AA8, 0xA8C8FF};

}  // namespace

Rgb TierColor(int index) {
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

std::optional<Rgb> EnchantmentColor(EnchantmentTypes type) {
    const auto* found = std::ranges::find(kNormalEnchantmentTypes, type);
    if (found == kNormalEnchantmentTypes.end()) return std::nullopt;
    return Rgb{kEnchantmentColors[found - kNormalEnchantmentTypes.begin()]};
}

}  // namespace ninefold
