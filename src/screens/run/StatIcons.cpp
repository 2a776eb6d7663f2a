#include "screens/run/StatIcons.h"

#include "model/Palette.h"

namespace ninefold {

StatIcon IconOf(SheetStats stat) {
    using enum SheetStats;
    switch (stat) {
        case damage: return {"glyph/crossed-swords", Color(0xE6ECF5)};
        case armor: return {"glyph/checked-shield", Color(0xAAB6C8)};
        case health: return {"glyph/hearts", Color(0xFF5A64)};
        case critChance: return {"glyph/archery-target", Color(0xFFD35A)};
        case critDamage: return {"glyph/pierced-heart", Color(0xFF9E2C)};
        case hpRegen: return {"glyph/heart-plus", Color(0x7FD66B)};
        case lifesteal: return {"glyph/fangs", Color(0xF0508C)};
        case manaRegen: return {"glyph/water-drop", Color(0x62B0FF)};
        case abilityPower: return {"glyph/magic-swirl", Color(0xC08CFF)};
        case extraTurnChance: return {"glyph/clockwise-rotation", Color(0x5FE0D2)};
        case dodgeChance: return {"glyph/dodging", Color(0xC8FFB0)};
        case thorns: return {"glyph/thorny-vine", Color(0xA8B43A)};
        case fireRes: return IconOf(DamageAttributes::Fire);
        case iceRes: return IconOf(DamageAttributes::Ice);
        case poisonRes: return IconOf(DamageAttributes::Poison);
        case shadowRes: return IconOf(DamageAttributes::Shadow);
        case lightRes: return IconOf(DamageAttributes::Holy);
        case piercRes: return IconOf(DamageAttributes::Piercing);
    }
    return {};
}

StatIcon IconOf(DamageAttributes attribute) {
    static constexpr EnumArray<DamageAttributes, std::string_view> kGlyphs{
        {"glyph/fist", "glyph/flame", "glyph/snowflake-2", "glyph/poison-bottle", "glyph/moon", "glyph/sun",
         "glyph/arrowhead", "glyph/sparkles"}};
    return {kGlyphs[attribute], DamageColor(attribute)};
}

}  // namespace ninefold
