/*
 * Works out the numbers behind the hero's attacks and talents, and casts buffs and heals in the
 * hero's name. It keeps no state of its own and reads the combat object afresh on each call, but
 * the rolls advance the random generator, so asking twice can give two answers. Weapon damage is
 * built in layers: a roll between the unit's bounds, a percentage of that roll, then the ability
 * power bonus on top.
 */
#include "combat/HeroNumbers.h"

#include <cmath>

namespace ninefold {

// The draw happens only if the talent is owned. With a primary value of 25, a draw of 24 succeeds
// and 25 fails; null stands for both a failed draw and a missing talent.
const Talent* RollPrimaryChance(CombatController& combat, TalentNames name) {
    const Talent* talent = Owned(combat, name);
    return talent && combat.random.Percent() < talent->PrimaryValue() ? talent : nullptr;
}

const Talent* RollSecondaryChance(CombatController& combat, TalentNames name) {
    const Talent* talent = Owned(combat, name);
    return talent && combat.random.Percent() < talent->SecondaryValue() ? talent : nullptr;
}

HeldEnchantments GetEnchantmentFromMainOrOffhand(const CombatController& combat, EnchantmentTypes type) {
    HeldEnchantments held;
    for (const EquipmentSlots hand : kHands) {
        // The result points at the enchantments on the worn items rather than copying them, so it
        // must not be kept beyond a change of equipment.
        if (const Enchantment* enchantment = combat.hero.worn.Find(hand, type)) held.Add(*enchantment);
    }
    return held;
}

const Enchantment* MainHandEnchantment(const CombatController& combat, EnchantmentTypes type) {
    return combat.hero.worn.Find(EquipmentSlots::MainHand, type);
}

int WeaponSpeedOf(const Equipment& worn) {
    if (!worn.MainHand()) return 0;  // only a run continued from elsewhere can leave the hero unarmed
    WeaponSpeed speed = worn.MainHand()->Speed;
    // With two weapons the lower speed counts: 3 and 2 give 2 attacks, or 3 with the cube in the
    // offhand. An offhand item of another type leaves the speed alone.
    if (worn.Offhand() && worn.Offhand()->Type == ItemType::MainHand) speed = std::min(speed, worn.Offhand()->Speed);
    return static_cast<int>(speed) + (worn.Find(EquipmentSlots::Offhand, EnchantmentTypes::cube_of_secrets) ? 1 : 0);
}

int RollDamage(Random& random, const Unit& unit) {
    // Range leaves out its upper end, hence the added 1: for damage 4 to 9 it is given 4 and 10.
    // Saturating keeps the largest int from overflowing.
    return random.Range(unit.DamageMin(), SaturatingAdd(unit.DamageMax(), 1));
}

int RollWeaponPercent(CombatController& combat, int percent) {
    const auto roll = static_cast<float>(RollDamage(combat.random, combat.player));
    // Half of a roll of 5 is 2.5 and becomes 2, while half of 7 is 3.5 and becomes 4.
    return Truncate(std::nearbyint(roll * static_cast<float>(percent) / 100));
}

int LevelTimes(const CombatController& combat, float factor) {
    return Truncate(combat.player.Level.Value() * factor);
}

int PrimaryWithAbilityPower(const CombatController& combat, const Talent& talent) {
    return SaturatingAdd(talent.PrimaryValue(), combat.CalculateAbilityPowerBonus(talent));
}

int ApplyAbilityPowerToDamage(const CombatController& combat, int damage, float scaling) {
    // Truncated once, after the sum: ability power 15 at 0.3 with damage 10 is 14.5, so 14.
    return Truncate(static_cast<float>(combat.player.AbilityPower()) * scaling + static_cast<float>(damage));
}

int WithPotionMastery(const CombatController& combat, int value) {
    return AddPercent(value, combat.hero.talents.GetTalentValue(TalentNames::potion_mastery));
}

int GetTalentDamage(CombatController& combat, const Talent& talent, int abilityPowerBonus, DamageTypes type,
                    float perLevelScale) {
    switch (type) {
        case DamageTypes::WeaponPercent:
        case DamageTypes::WP_Flat:
            return SaturatingAdd(abilityPowerBonus, RollWeaponPercent(combat, talent.PrimaryValue()));
        case DamageTypes::Flat_WP:
            // Here the percentage sits in the secondary value; the primary one plays no part in
            // this result.
            return SaturatingAdd(abilityPowerBonus, RollWeaponPercent(combat, talent.SecondaryValue()));
        case DamageTypes::Flat: {
            // A scale of 0 means that level does not count, not that damage is 0. At level 9, a
            // scale of 0.5 gives 4, so a primary value of 6 makes 24 before the bonus.
            const int times = perLevelScale == 0 ? 1 : LevelTimes(combat, perLevelScale);
            return SaturatingAdd(abilityPowerBonus, SaturatingMultiply(talent.PrimaryValue(), times));
        }
        default: return 0;
    }
}

BuffPtr BuffHero(CombatController& combat, BuffType type, const BuffTerms& terms) {
    return Afflict(combat, &combat.player, type, terms);
}

BuffPtr Afflict(CombatController& combat, Unit* target, BuffType type, const BuffTerms& terms) {
    return combat.buffs.ApplyBuffOnUnit(&combat.player, target, type, terms);
}

BuffTerms TermsOf(const Talent& talent) {
    return TermsOf(talent, talent.Duration());
}

BuffTerms TermsOf(const Talent& talent, int duration) {
    return {.duration = duration, .source = talent, .value = talent.PrimaryValue()};
}

void HealHeroVisibly(CombatController& combat, int amount) {
    combat.HealUnit(combat.player, amount);
    combat.visuals.CreateVisualEffect(Effects::Heal, combat.player);
}

}  // namespace ninefold
