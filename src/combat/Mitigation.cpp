/*
 * Works out, step by step, how much of an attack's damage gets through. The hero's bonuses are
 * written into the attack itself, and the armor step reads them from there. The resist and talent
 * steps take a plain number instead, so the caller must pass each result on to the next step.
 */
#include "combat/Mitigation.h"

#include "combat/HeroNumbers.h"

namespace ninefold {
namespace {

constexpr float kLeastArmorUsed = 0.75f;
constexpr float kAbilityPowerPerBarrierStep = 10;
constexpr float kMaxBarrier = 0.5f;

// Multiplies in 64 bits so that large damage cannot overflow, and drops fractions: 15 raised by 10
// percent is 16.
int AddWholePercent(int amount, int percent) {
    return Saturate(amount + std::int64_t{amount} * percent / 100);
}

// Armor counts only against physical and piercing damage. Armor of 40 gives a roll between 30 and
// 40, from which a hero's piercing is then taken.
int CalculateArmorUsed(CombatController& combat, const Unit& target, const Unit& attacker, const Attack& attack) {
    const DamageAttributes attribute = attack.DamageAttribute;
    if (attribute != DamageAttributes::Physical && attribute != DamageAttributes::Piercing) return 0;
    // Negative armor counts as none, so it never adds damage.
    const int armor = std::max(target.Armor(), 0);
    int used = combat.random.Range(Truncate(static_cast<float>(armor) * kLeastArmorUsed), armor);
    if (!attacker.IsHero()) return used;

    // Takes no more than is left: from 30 used, two pierces of 20 leave 10 and then 0.
    const auto pierce = [&](int points) { used -= std::clamp(points, 0, used); };
    pierce(LevelTimes(combat, static_cast<float>(combat.hero.talents.GetTalentValue(TalentNames::weak_points))));
    for (const Enchantment* held : GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::armor_penetration))
        pierce(Truncate(held->TableValue()));
    return used;
}

}  // namespace

// The bonuses compound, each working on the result of the one before: 100 damage with a challenge
// of 20 and finishers of 10 becomes 120, then 132.
void ApplyPlayerDamageModifiers(const CombatController& combat, const Unit& target, Attack& attack) {
    const HeroTalents& talents = combat.hero.talents;
    int& damage = attack.Damage;
    if (const BuffPtr mark = target.FindBuff(BuffType::hunters_mark)) damage = AddPercent(damage, mark->Value);
    if (const BuffPtr challenge = target.FindBuff(BuffType::challenge))
        damage = AddWholePercent(damage, challenge->Value);
    if (target.HasBuff(BuffType::slow))
        damage = AddWholePercent(damage, talents.GetTalentValue(TalentNames::finishers));
    if (target.HasBuff(BuffType::bleed))
        damage = AddPercent(damage, talents.GetTalentValue(TalentNames::beast_instincts));
}

int ReduceDamageFromArmor(CombatController& combat, const Unit& target, const Unit& attacker, const Attack& attack) {
    return std::max(SaturatingAdd(attack.Damage, -CalculateArmorUsed(combat, target, attacker, attack)), 1);
}

int ReduceDamageFromResists(const Unit& target, const Attack& attack, int damage) {
    // Stops at 0, not at 1 as armor does, so a full resist can cancel a hit.
    return std::max(AddPercent(damage, -target.Resist(attack.DamageAttribute)), 0);
}

int ReduceDamageFromTalents(const CombatController& combat, int damage) {
    damage = std::max(AddPercent(damage, -combat.hero.talents.GetTalentValue(TalentNames::ignore_pain)), 0);
    if (const Talent* barrier = Owned(combat, TalentNames::magic_barrier)) {
        const float steps = static_cast<float>(combat.player.AbilityPower()) / kAbilityPowerPerBarrierStep;
        // With 50 ability power and a primary value of 5, five steps absorb a quarter, so 100
        // damage becomes 75. The cap keeps the barrier from taking more than half.
        const float absorbed = std::clamp(steps * static_cast<float>(barrier->PrimaryValue()) / 100, 0.0f, kMaxBarrier);
        damage -= Truncate(absorbed * static_cast<float>(damage));
    }
    return damage;
}

}  // namespace ninefold
