/*
 * Gives the label and the current value of each character sheet entry as text. Values are read
 * from the player on every call and never kept, so the player must outlive this object.
 */
#include "progression/CharacterStatsController.h"

#include "combat/Player.h"
#include "model/Text.h"

namespace ninefold {

std::string_view CharacterStatsController::Label(SheetStats stat) {
    // Matched to SheetStats by position: the ninth label, "Ability power", belongs to the ninth
    // enumerator, abilityPower. A new or moved enumerator needs the same change here.
    static constexpr EnumArray<SheetStats, std::string_view> kLabels{
        {"Damage", "Armor", "Health", "Crit chance", "Crit damage", "Health regen", "Lifesteal", "Mana regen",
         "Ability power", "Extra turn", "Dodge", "Thorns", "Fire resist", "Ice resist", "Poison resist",
         "Shadow resist", "Light resist", "Piercing resist"}};
    return kLabels[stat];
}

std::string CharacterStatsController::Text(SheetStats stat) const {
    using enum SheetStats;
    using std::to_string;
    switch (stat) {
        // A minimum of 3 and a maximum of 7 read "3 - 7".
        case damage: return to_string(player_.DamageMin()) + " - " + to_string(player_.DamageMax());
        case armor: return to_string(player_.Armor());
        case health: return to_string(player_.MaxHealth());
        case critChance: return to_string(player_.CriticalChance());
        // The only text with a percent sign; the chances are bare numbers.
        case critDamage: return to_string(player_.CriticalDamage()) + "%";
        case hpRegen: return to_string(player_.HealthRegen());
        case lifesteal: return Decimal(player_.LifeSteal.Value());
        case manaRegen: return to_string(player_.ManaRegen());
        case abilityPower: return to_string(player_.AbilityPower());
        case extraTurnChance: return to_string(player_.ExtraTurnChance());
        case dodgeChance: return to_string(player_.DodgeChance());
        case thorns: return to_string(player_.Thorns());
        case fireRes: return Decimal(player_.Resist(DamageAttributes::Fire));
        case iceRes: return Decimal(player_.Resist(DamageAttributes::Ice));
        case poisonRes: return Decimal(player_.Resist(DamageAttributes::Poison));
        case shadowRes: return Decimal(player_.Resist(DamageAttributes::Shadow));
        // What the sheet calls light is the Holy damage attribute.
        case lightRes: return Decimal(player_.Resist(DamageAttributes::Holy));
        case piercRes: return Decimal(player_.Resist(DamageAttributes::Piercing));
    }
    // Every enumerator returns above. With no default case, compilers can warn when a new one is
    // left out.
    return {};
}

}  // namespace ninefold
