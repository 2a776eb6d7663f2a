/*
 * Resolves a hit from the raw attack to the death it may cause. The form with an attacker runs
 * through dodge, the hero's modifiers, armour, resists, and shield or health, then sets off life
 * steal, thorns, traps and talents. The plain form leaves out dodge, armour, shield and those
 * reactions. Both first check that the target can be hit and hand it to KillUnit last. Delayed
 * hits enter through the same two functions after their wait, so a target that died meanwhile is
 * skipped.
 */
#include "combat/DamagePipeline.h"

#include "combat/Deaths.h"
#include "combat/HeroNumbers.h"
#include "combat/HitEffects.h"
#include "combat/HitReactions.h"
#include "combat/Mitigation.h"
#include "combat/Procs.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr Duration kThornsDelay = 400ms;
constexpr int kFireballChance = 33;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeWhenHit = 1;
constexpr float kShakeWhenHitting = 0.3f;

// Health is tested besides Dead because a unit stands at zero health, not yet marked dead, while
// the reactions to the fatal hit run. A further hit that they aim at it stops here.
bool CanBeHit(const Unit* target) {
    return target && !target->Dead && target->CurrentHealth() > 0;
}

// The roll is drawn before stealth is looked at, so stealth does not change how many random
// numbers a hit uses. While stealth lasts, a failed roll still ends in a dodge.
bool RollDodge(CombatController& combat, const Unit& target, const Unit& attacker) {
    const bool rolled = combat.random.Percent() < target.DodgeChance();
    if (!rolled && !target.HasBuff(BuffType::stealth)) return false;
    combat.logs.LogDodge(attacker, target);
    if (!attacker.IsHero()) ApplyOnPlayerDodgedEffects(combat);
    combat.visuals.CreateCombatText("dodge!", target, CColors::Dodge);
    return true;
}

void LoseHealth(CombatController& combat, Unit& target, int damage) {
    target.SetCurrentHealth(Saturate(std::int64_t{target.CurrentHealth()} - damage));
    if (Enemy* enemy = target.AsEnemy()) combat.enemies.HealthChanged(*enemy);
}

// Gives the damage that the hero's talents have left of it.
int TakeOnShieldOrHealth(CombatController& combat, Unit& target, int damage) {
    // The shield spares health at the price of one charge, and the hero also pays the damage in
    // mana: a hit of 30 costs 30 mana. The full damage is returned, so life steal and thorns still
    // work from it.
    if (const BuffPtr shield = target.FindBuff(BuffType::celestial_shield)) {
        if (target.IsHero()) combat.player.SetCurrentMana(combat.player.CurrentMana() - damage);
        BuffController::DecreaseBuffChargesOnUnit(target, shield);
        return damage;
    }
    if (target.IsHero()) damage = ReduceDamageFromTalents(combat, damage);
    LoseHealth(combat, target, damage);
    return damage;
}

void ManageLifeSteal(CombatController& combat, Unit& attacker, int damage) {
    int amount = PercentOf(damage, attacker.LifeSteal.Value());
    if (attacker.IsHero() && combat.hero.worn.Find(EquipmentSlots::Ring, EnchantmentTypes::earthroot))
        amount = SaturatingMultiply(amount, 2);
    if (amount > 0) combat.HealUnit(attacker, amount);
}

// Gives the damage reflected.
int ApplyThornsOnAttacker(CombatController& combat, const Unit& target, Unit& attacker, int damage) {
    const int amount = PercentOf(damage, target.Thorns());
    if (amount <= 0) return 0;
    // Without an attacker this takes the plain form of DamageUnit, which has no thorns, so two
    // units with thorns cannot reflect one hit back and forth. The amount is returned at once,
    // though the damage lands after the delay.
    DamageUnitWithDelay(combat, kThornsDelay, {.Damage = amount}, nullptr, attacker);
    combat.visuals.CreateVisualEffect(Effects::Thorns, target, &attacker);
    return amount;
}

void ShowHit(const CombatController& combat, const Unit& target, const Attack& attack, int damage) {
    combat.visuals.UnitHit.Emit({&target, damage, attack.DamageAttribute, attack.Critical});
}

void ShakeCamera(const CombatController& combat, const Unit& attacker, const Attack& attack) {
    const float magnitude = attacker.IsHero() ? kShakeWhenHitting : kShakeWhenHit;
    combat.visuals.CameraShaken.Emit(kShakeSeconds, attack.Critical ? 2 * magnitude : magnitude);
}

void CountDamageDealt(MainGameController& game, int damage) {
    game.DamageDealt = SaturatingAdd(game.DamageDealt, damage);
    game.events.AchievementValueUnlock.Emit(AchievementTypes::DamageDealt, game.DamageDealt);
    // The record is what gets reported, not this hit: after 30, a hit of 20 reports 30 again.
    game.HighestDamage = std::max(game.HighestDamage, damage);
    game.events.AchievementValueUnlock.Emit(AchievementTypes::HardHit, game.HighestDamage);
}

}  // namespace

void DamageUnit(CombatController& combat, Unit* target, Unit& attacker, Attack& attack) {
    if (!CanBeHit(target) || RollDodge(combat, *target, attacker)) return;
    Enemy* const victim = target->AsEnemy();  // null also when the hero's own hellfire hits the hero
    Enemy* const assailant = attacker.AsEnemy();

    if (!assailant) {
        ApplyPlayerDamageModifiers(combat, *target, attack);
        ApplyOnEnemyDamagedEffects(combat, victim, attack);
    }
    int damage = ReduceDamageFromResists(*target, attack, ReduceDamageFromArmor(combat, *target, attacker, attack));
    if (victim) damage = ApplyJewelleryEffects(combat, *victim, attack, damage);
    // From here on damage is what the hero's talents left, and life steal, thorns, the shown
    // number and the log all use that figure.
    damage = TakeOnShieldOrHealth(combat, *target, damage);

    if (!attack.IgnoreLifesteal) ManageLifeSteal(combat, attacker, damage);
    const int reflected = attack.DisableThorns ? 0 : ApplyThornsOnAttacker(combat, *target, attacker, damage);
    if (assailant) ActivateTrap(combat, *assailant);
    ShowHit(combat, *target, attack, damage);
    if (assailant) {
        ApplyOnPlayerDamagedEffects(combat, *assailant, attack, reflected);
    } else {
        ApplyOnHitTalents(combat, victim, attack);
    }
    combat.logs.LogHit(attacker, *target, damage, attack.DamageAttribute);
    ShakeCamera(combat, attacker, attack);
    if (victim) CountDamageDealt(combat.game, damage);

    // Health is read again here, after the reactions, so whatever they did to it counts.
    if (target->CurrentHealth() > 0) return;
    if (victim) ApplyKillingBlowEffects(combat, *victim, attack);
    KillUnit(combat, *target);
}

// Ticks on an enemy still gain from the hero's modifiers and jewellery. The loss goes straight to
// health, so a celestial shield neither absorbs it nor spends a charge.
void DamageUnit(CombatController& combat, Unit* target, Attack& attack) {
    if (!CanBeHit(target)) return;
    Enemy* const victim = target->AsEnemy();

    if (victim) ApplyPlayerDamageModifiers(combat, *victim, attack);
    int damage = ReduceDamageFromResists(*target, attack, attack.Damage);
    if (victim) damage = ApplyJewelleryEffects(combat, *victim, attack, damage);
    ShowHit(combat, *target, attack, damage);
    LoseHealth(combat, *target, damage);
    if (victim) CountDamageDealt(combat.game, damage);
    if (target->CurrentHealth() == 0) KillUnit(combat, *target);
}

// The attack is taken by value because DamageUnit alters the one it is given; the caller's own
// stays as it was.
void HitByHero(CombatController& combat, Unit* target, Attack attack) {
    DamageUnit(combat, target, combat.player, attack);
}

void HitPlainly(CombatController& combat, Unit* target, Attack attack) {
    DamageUnit(combat, target, attack);
}

// The attack is copied into the coroutine, but combat, attacker and target are not, so they must
// outlive the wait. The flag is cleared before the hit lands, so that what the hit sets off no
// longer finds it raised by this attack.
Routine DamageUnitWithDelay(CombatController& combat, Duration time, Attack attack, Unit* attacker, Unit& target) {
    combat.state.attackInFlight = true;
    co_await combat.clock.Wait(time);
    combat.state.attackInFlight = false;
    if (!attacker) {
        DamageUnit(combat, &target, attack);
        co_return;
    }
    DamageUnit(combat, &target, *attacker, attack);
    for (const Enchantment* fireball : GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::fireball))
        FireballProc(combat, kFireballChance, Truncate(fireball->TableValue()));
}

}  // namespace ninefold
