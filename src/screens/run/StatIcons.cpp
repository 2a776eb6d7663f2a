/*
 * Looks up the glyph and colour that stand for a stat or a damage attribute. The resistances go
 * through the overload for attributes, so a resistance and its kind of damage always look alike.
 */
#include "screens/run/StatIcons.h"

#include "model/Palette.h"

namespace ninefold {

StatIcon IconOf(SheetStats stat) {
    using enum SheetStats;
    switch (stat) {
        case damage: return {"glyph/crossed-swords", Color(0xe6ecf5)};
        case armor: return {"glyph/checked-shield", Color(0xaab6c8)};
        case health: return {"glyph/hearts", Color(0xff5a64)};
        case critChance: return {"glyph/archery-target", Color(0xffd35a)};
        case critDamage: return {"glyph/pierced-heart", Color(0xff9e2c)};
        case hpRegen: return {"glyph/heart-plus", Color(0x7fd66b)};
        case lifesteal: return {"glyph/fangs", Color(0xf0508c)};
        case manaRegen: return {"glyph/water-drop", Color(0x62b0ff)};
        case abilityPower: return {"glyph/magic-swirl", Color(0xc08cff)};
        case extraTurnChance: return {"glyph/clockwise-rotation", Color(0x5fe0d2)};
        case dodgeChance: return {"glyph/dodging", Color(0xc8ffb0)};
        case thorns: return {"glyph/thorny-vine", Color(0xa8b43a)};
        // The names differ in places: lightRes belongs to Holy and piercRes to Piercing.
        case fireRes: return IconOf(DamageAttributes::Fire);
        case iceRes: return IconOf(DamageAttributes::Ice);
        case poisonRes: return IconOf(DamageAttributes::Poison);
        case shadowRes: return IconOf(DamageAttributes::Shadow);
        case lightRes: return IconOf(DamageAttributes::Holy);
        case piercRes: return IconOf(DamageAttributes::Piercing);
    }
    // Reached only by a value without a case above, which gets an empty glyph and the default
    // colour.
    return {};
}

StatIcon IconOf(DamageAttributes attribute) {
    // Indexed by attribute, so the glyphs must stand in the order of DamageAttributes. A new
    // attribute needs its glyph at the matching place.
    static constexpr EnumArray<DamageAttributes, std::string_view> kGlyphs{
        {"glyph/fist", "glyph/flame", "glyph/snowflake-2", "glyph/poison-bottle", "glyph/moon", "glyph/sun",
         "glyph/arrowhead", "glyph/sparkles"}};
    return {kGlyphs[attribute], DamageColor(attribute)};
}

}  // namespace ninefold
