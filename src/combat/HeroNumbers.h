#pragma once

#include <array>

#include "combat/CombatController.h"
#include "model/Numbers.h"

namespace ninefold {

// The look-ups and formulas that the hero's attacks, talents and triggered effects share.

inline Talent* Owned(const CombatController& combat, TalentNames name) {
    return combat.hero.talents.Owned(name);
}

// Owned or not.
inline Talent& GetTalent(const CombatController& combat, TalentNames name) {
    return combat.hero.talents.GetTalentWithName(name);
}

// The talent, if the hero owns it and a draw falls below its primary or secondary value.
const Talent* RollPrimaryChance(CombatController& combat, TalentNames name);
const Talent* RollSecondaryChance(CombatController& combat, TalentNames name);

inline constexpr std::array kHands = {EquipmentSlots::MainHand, EquipmentSlots::Offhand};

// The fixed enchantments of one type in the hero's hands, the main hand's first: one at most from each hand.
class HeldEnchantments {
public:
    void Add(const Enchantment& enchantment) {
        if (count_ < std::ssize(found_)) found_[count_++] = &enchantment;
    }

    explicit operator bool() const { return count_ > 0; }
    const Enchantment& First() const { return *found_.front(); }
    int Count() const { return count_; }
    auto begin() const { return found_.begin(); }
    auto end() const { return found_.begin() + count_; }

private:
    std::array<const Enchantment*, kHands.size()> found_{};
    int count_ = 0;
};

HeldEnchantments GetEnchantmentFromMainOrOffhand(const CombatController& combat, EnchantmentTypes type);
const Enchantment* MainHandEnchantment(const CombatController& combat, EnchantmentTypes type);

// Weapon attacks in a turn: none without a weapon, so that no attack needs to ask for one.
int WeaponSpeedOf(const Equipment& worn);
// Between the unit's least and greatest damage, both included.
int RollDamage(Random& random, const Unit& unit);
// A percentage of a fresh roll of the hero's damage; halves round to the even number.
int RollWeaponPercent(CombatController& combat, int percent);
// The hero's level times the factor, truncated.
int LevelTimes(const CombatController& combat, float factor);
int PrimaryWithAbilityPower(const CombatController& combat, const Talent& talent);
int ApplyAbilityPowerToDamage(const CombatController& combat, int damage, float scaling);
int WithPotionMastery(const CombatController& combat, int value);
int GetTalentDamage(CombatController& combat, const Talent& talent, int abilityPowerBonus, DamageTypes type,
                    float perLevelScale = 0);

// Buffs that the hero casts.
BuffPtr BuffHero(CombatController& combat, BuffType type, const BuffTerms& terms);
BuffPtr Afflict(CombatController& combat, Unit* target, BuffType type, const BuffTerms& terms);
// The talent's primary value, for the talent's duration or the one given.
BuffTerms TermsOf(const Talent& talent);
BuffTerms TermsOf(const Talent& talent, int duration);
// With the effect that shows it.
void HealHeroVisibly(CombatController& combat, int amount);

}  // namespace ninefold
