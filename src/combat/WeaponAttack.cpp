/*
 * Carries out one attack with the main-hand weapon. SwingWeapon rolls the damage once, the
 * weapon's type picks the targets, and Strike queues the hit on each, then applies enchantments
 * and follow-up talents. Only the hits wait; the enchantments, skill gain and counters take effect
 * at once. The buffs that last for one swing are therefore removed at its end, before its hits
 * have landed.
 */
#include "combat/WeaponAttack.h"

#include "combat/DamagePipeline.h"
#include "combat/HeroNumbers.h"
#include "combat/WeaponEnchantments.h"

namespace ninefold {
namespace {

constexpr Duration kFollowUpTime = 600ms;

void StrikeLater(CombatController& combat, Duration time, Enemy& target, int damage, DamageAttributes attribute) {
    // The attack is rolled now and only lands later, so a buff removed in the meantime still
    // counts.
    DamageUnitWithDelay(combat, time, RollAttack(combat, combat.player, damage, attribute), &combat.player, target);
}

void FollowUp(CombatController& combat, Enemy& target, TalentNames name, DamageAttributes attribute) {
    if (const Talent* talent = Owned(combat, name))
        StrikeLater(combat, kFollowUpTime, target, PrimaryWithAbilityPower(combat, *talent), attribute);
}

// Keeps the extra arrows of a volley from training the weapon skill, so one shot trains it once.
enum class Practice { Counts, None };

void Strike(CombatController& combat, Enemy& target, int damage, DamageAttributes attribute,
            Practice practice = Practice::Counts) {
    StrikeLater(combat, kSwingTime, target, damage, attribute);
    // Runs after the main hit is rolled and before the follow-ups, so a fire bonus gained here can
    // raise the follow-ups but not that hit.
    ApplyOnAttackItemEffects(combat, target);
    const Item& weapon = *combat.hero.worn.MainHand();
    if (practice == Practice::Counts) combat.listener.UpgradeSkill(weapon.WeapType, weapon.Speed);
    FollowUp(combat, target, TalentNames::inbue_with_fire, DamageAttributes::Fire);
    FollowUp(combat, target, TalentNames::holy_weapon, DamageAttributes::Holy);
}

void Slash(CombatController& combat, Enemy& target, int damage, DamageAttributes attribute) {
    // A dead target gets no effect, hit or enchantment, and trains no skill.
    if (target.Dead) return;
    combat.visuals.CreateVisualEffect(Effects::Damage, target);
    Strike(combat, target, damage, attribute);
}

void Shoot(CombatController& combat, Enemy& target, int damage, Path path, Practice practice) {
    combat.visuals.CreateVisualEffect(Effects::Arrow, combat.player, &target, path);
    // Each arrow of a volley rolls for its own bleed, which starts before the arrow lands.
    SharpArrowsProc(combat, &target);
    Strike(combat, target, damage, DamageAttributes::Piercing, practice);
}

void ShootVolley(CombatController& combat, Enemy& aimedAt, int damage) {
    Shoot(combat, aimedAt, damage, kShotArc, Practice::Counts);
    const Enchantment* windtalker = MainHandEnchantment(combat, EnchantmentTypes::windtalker);
    if (!windtalker) return;
    combat.ForEachEnemy([&](Enemy* enemy) {
        // With damage 80 and a table value of 50, each other enemy takes an arrow of 40. The empty
        // path makes these fly straight.
        if (enemy != &aimedAt) Shoot(combat, *enemy, PercentOf(damage, windtalker->TableValue()), {}, Practice::None);
    });
}

void StrikeWithWeapon(CombatController& combat, int damage) {
    const Item& weapon = *combat.hero.worn.MainHand();
    switch (weapon.WeapType) {
        // Swords and daggers reach the front enemy, while bows and staves need a selectedEnemy
        // that is not null.
        case WeaponTypes::Sword: return Slash(combat, *combat.FrontEnemy(), damage, DamageAttributes::Physical);
        case WeaponTypes::Dagger: return Slash(combat, *combat.FrontEnemy(), damage, DamageAttributes::Piercing);
        case WeaponTypes::Bow: return ShootVolley(combat, *combat.selectedEnemy, damage);
        case WeaponTypes::Staff:
            combat.visuals.CreateVisualEffect(weapon.VisualEffect, combat.player, combat.selectedEnemy, kNarrowSwerve);
            return Strike(combat, *combat.selectedEnemy, damage, weapon.DamageAttribute);
        case WeaponTypes::Polearm:
            // Every enemy gets the full damage, and each blow trains the skill.
            for (Enemy* enemy : combat.GetEnemies()) Slash(combat, *enemy, damage, DamageAttributes::Physical);
            return;
        case WeaponTypes::None: return;
    }
}

}  // namespace

void SwingWeapon(CombatController& combat) {
    // Rolled before hardened_in_battle can add Strength, so a fresh bonus does not raise this
    // roll.
    const int damage = RollDamage(combat.random, combat.player);
    if (const Talent* hardened = RollPrimaryChance(combat, TalentNames::hardened_in_battle))
        BuffHero(combat, BuffType::STR,
                 {.duration = kLastingBuff, .source = *hardened, .value = ++combat.state.hardenedInBattleBonus});
    StrikeWithWeapon(combat, damage);
    if (RollPrimaryChance(combat, TalentNames::fortunate_swing))
        GetTalent(combat, TalentNames::heavy_strike).Cooldown = 0;
    combat.visuals.SetAnimation(combat.player, Animations::Attack);
    --combat.attacksLeft;
    // Must follow StrikeWithWeapon, where PyromancerProc grants the buff, or the bonus would last
    // into the next swing.
    RemovePyromancerBuff(combat);
    ApplyComboPoint(combat);
}

void SharpArrowsProc(CombatController& combat, Enemy* enemy) {
    if (!enemy || enemy->Dead) return;
    if (const Talent* sharp = RollPrimaryChance(combat, TalentNames::sharp_arrows))
        Afflict(combat, enemy, BuffType::bleed, {.level = 1, .duration = sharp->Duration(), .source = *sharp});
}

void ApplyComboPoint(CombatController& combat) {
    const Talent* master = Owned(combat, TalentNames::combo_master);
    // The counter is compared before it is raised. With a primary value of 3, the calls that find
    // 0, 1 and 2 return, and the fourth grants the combo. Without the talent nothing is counted.
    if (!master || combat.player.ComboCounter++ < master->PrimaryValue()) return;
    combat.state.comboBuff = BuffHero(combat, BuffType::combo, {.duration = kLongBuff, .source = *master});
    combat.state.comboActive = true;
    combat.player.ComboCounter = 0;
}

void RemovePyromancerBuff(CombatController& combat) {
    BuffController::Consume(combat.player, BuffType::fire_damage);
}

}  // namespace ninefold
