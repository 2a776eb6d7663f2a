/*
 * Runs what the hero's own hit sets off, split into steps that share the combat controller and the
 * attack. The attack's critical, stunning, attribute and source fields choose what happens;
 * talents, enchantments and talismans then supply the numbers. Only the jewellery step hands a
 * changed damage back, so its result must be carried on. The steps that take the target as a
 * pointer accept null and stop before their enemy-only part, while the others need a real enemy.
 */
#include "combat/HitEffects.h"

#include "combat/HeroNumbers.h"
#include "combat/Procs.h"

namespace ninefold {
namespace {

constexpr int kEvenChance = 50;

void ApplyCriticalEffects(CombatController& combat) {
    const int boneCarvers = GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::bone_carver).Count();
    for (int i = 0; i < boneCarvers; ++i) combat.listener.ReduceCooldownOfRandomTalent(1);
    if (const Talent* mind = Owned(combat, TalentNames::critical_mind))
        combat.RestoreMana(PrimaryWithAbilityPower(combat, *mind));
}

// Fire passes slow and ice passes burn, so a hit reacts with what the other element left behind.
// The buff is used up by the reaction: a second fire hit needs a new slow. Without the talent the
// buff stays.
void ApplyThermalShock(CombatController& combat, Enemy& target, BuffType opposite) {
    const BuffPtr buff = target.FindBuff(opposite);
    if (!buff || !Owned(combat, TalentNames::thermal_shock)) return;
    ThermalShockProc(combat, target);
    BuffController::RemoveBuffFromUnit(target, buff);
}

void ApplyBlaze(CombatController& combat, Enemy& target) {
    const Talent* blaze = Owned(combat, TalentNames::blaze);
    if (!blaze) return;
    const int value = ApplyAbilityPowerToDamage(combat, blaze->PrimaryValue(), blaze->APScalling);
    Afflict(combat, &target, BuffType::burn, {.duration = blaze->Duration(), .value = value});
}

// One roll decides whether the coating takes. The strength multiplies the talent's value before
// potion mastery is applied, so a value of 4 at strength 3 goes in as 12.
void ApplyCoating(CombatController& combat, Enemy& target, TalentNames name, BuffType type, int strength = 1) {
    const Talent* coating = RollSecondaryChance(combat, name);
    if (!coating) return;
    const int value = WithPotionMastery(combat, SaturatingMultiply(coating->PrimaryValue(), strength));
    Afflict(combat, &target, type, {.duration = coating->Duration(), .source = *coating, .value = value});
}

bool ComesFrom(const CombatController& combat, const Attack& attack, TalentNames talent) {
    return attack.Source == GetTalent(combat, talent);
}

}  // namespace

void ApplyOnEnemyDamagedEffects(CombatController& combat, Enemy* target, const Attack& attack) {
    if (attack.Stunning)
        Afflict(combat, target, BuffType::stun, {.level = 1, .duration = 1, .source = Source::Unique()});
    // Stun and critical effects stand before the null check, so they also run when the hero hits
    // himself. The attribute effects below need an enemy.
    if (attack.Critical) ApplyCriticalEffects(combat);
    if (!target) return;
    switch (attack.DamageAttribute) {
        case DamageAttributes::Fire:
            ApplyThermalShock(combat, *target, BuffType::slow);
            // Blaze comes after the shock, so the burn it lays is there for a later ice hit to
            // react with.
            return ApplyBlaze(combat, *target);
        case DamageAttributes::Ice: return ApplyThermalShock(combat, *target, BuffType::burn);
        case DamageAttributes::Holy: return DivineFlashProc(combat);
        default: return;
    }
}

int ApplyJewelleryEffects(CombatController& combat, Enemy& target, const Attack& attack, int damage) {
    const Equipment& worn = combat.hero.worn;
    const Enchantment* slayer = worn.Find(EquipmentSlots::Necklace, EnchantmentTypes::elite_damage);
    // The bonus is added before the early return below, so hits that come from the necklace or the
    // talisman still get it.
    if (slayer && target.EliteType != EliteTypes::None) damage = AddPercent(damage, slayer->TableValue());

    // Either one's hits would set off the other without end.
    const WornTalismans& talismans = combat.hero.talismans;
    constexpr TalismanNames kSpread = TalismanNames::DamageAllIfLessDamage;
    const Source spread = Source::Of(talismans.GetTalismanWithName(kSpread));
    // An attack without a source is let through first; otherwise it could compare equal to an
    // empty necklace slot or a missing talisman.
    if (attack.Source && (attack.Source == spread || attack.Source == worn.Necklace())) return damage;

    ShatteredSoulProc(combat);
    for (int i = talismans.GetNumberOfEquippedTalismansOfType(kSpread); i > 0; --i) {
        // Each equipped copy makes its own test. With a maximum damage of 200 and a value of 25
        // the limit is 50: a hit of 49 spreads and one of 50 does not.
        if (damage < PercentOf(combat.player.DamageMax(), talismans.GetEquippedTalismanValue(kSpread)))
            LessDamageTalismanTrigger(combat, damage, target, spread);
    }
    return damage;
}

void ApplyOnHitTalents(CombatController& combat, Enemy* target, const Attack& attack) {
    const Talent* vampiric = Owned(combat, TalentNames::vampiric_touch);
    // The roll is drawn only when the talent is owned. A roll of 49 heals and 50 does not.
    if (vampiric && combat.random.Percent() < kEvenChance) combat.HealUnit(combat.player, vampiric->PrimaryValue());
    if (!target) return;
    ApplyCoating(combat, *target, TalentNames::deadly_poison, BuffType::poison, LevelTimes(combat, 1));
    ApplyCoating(combat, *target, TalentNames::potion_of_weakness, BuffType::reduce_damage);
    ApplyCoating(combat, *target, TalentNames::freezing_potion, BuffType::slow);
    if (ComesFrom(combat, attack, TalentNames::frost_orb) && combat.random.Percent() < kEvenChance)
        FrostOrbProc(combat, *target);
}

void ApplyKillingBlowEffects(CombatController& combat, Enemy& target, const Attack& attack) {
    if (ComesFrom(combat, attack, TalentNames::steady_shot) &&
        MainHandEnchantment(combat, EnchantmentTypes::hearthstring))
        GetTalent(combat, TalentNames::steady_shot).Cooldown = 0;
    if (ComesFrom(combat, attack, TalentNames::shadowburn)) {
        // Set before the proc runs, so that the proc already finds the enemy marked.
        target.KilledByShadowburn = true;
        ShadowBurnProc(combat, target);
    }
}

}  // namespace ninefold
