/*
 * Deals the follow-up damage and debuffs that hits, kills, heals and other events set off. Each
 * proc checks its own conditions, works out an amount and sends an attack or debuff to one enemy
 * or to several. The routines wait on the combat clock first and choose their target afterwards,
 * from the enemies present by then. Two pieces of fight state keep chains finite:
 * shadowburnCounter limits the jumps, and harvesting blocks a heal from harvesting itself.
 */
#include "combat/Procs.h"

#include "combat/DamagePipeline.h"
#include "combat/HeroNumbers.h"

namespace ninefold {
namespace {

constexpr Duration kFrostOrbDelay = 400ms;
constexpr Duration kShadowJumpDelay = 700ms;
constexpr Duration kRevengeDelay = 500ms;
constexpr int kMaxShadowburnJumps = 3;
constexpr int kRevengeChance = 33;
constexpr int kHealedPerHarvestedPoint = 5;
constexpr int kShatteredSoulPerLevel = 6;

// Thorns are switched off, so the hero is not hurt by them for a hit that he did not strike
// himself.
Attack ProcAttack(CombatController& combat, int damage, DamageAttributes attribute, Source source = {}) {
    return RollAttack(combat, combat.player, damage, attribute, {.source = std::move(source), .disableThorns = true});
}

int DamageOf(CombatController& combat, const Talent& talent, DamageTypes type) {
    return GetTalentDamage(combat, talent, combat.CalculateAbilityPowerBonus(talent), type);
}

// The talent as the source is what lets it jump again.
void HitWithJump(CombatController& combat, Enemy* target, const Talent& talent) {
    const int damage = DamageOf(combat, talent, DamageTypes::WeaponPercent);
    HitByHero(combat, target, ProcAttack(combat, damage, talent.Value1Attr, talent));
}

// Starts from the upper weapon damage without a roll: 50 percent of a maximum of 80 is 40, before
// ability power is added.
int WeaponShareWithAbilityPower(const CombatController& combat, int percent, float scaling) {
    return ApplyAbilityPowerToDamage(combat, PercentOf(combat.player.DamageMax(), percent), scaling);
}

}  // namespace

// The struck enemy is passed by reference and used again after the wait, so the object must still
// exist then, even if the enemy has died. The same holds for the killed enemy in the two routines
// below.
Routine FrostOrbProc(CombatController& combat, const Enemy& hit) {
    co_await combat.clock.Wait(kFrostOrbDelay);
    std::vector<Enemy*> candidates = combat.GetEnemies();
    // The orb never returns to the enemy it came from, so against a single enemy it ends here.
    std::erase(candidates, &hit);
    if (candidates.empty()) co_return;

    const Talent& orb = GetTalent(combat, TalentNames::frost_orb);
    Enemy* target = combat.random.Pick(candidates);
    combat.visuals.CreateVisualEffect(Effects::Frostbolt, hit, target);
    // The slow goes on before the hit, so the target is already chilled when the damage arrives.
    Afflict(combat, target, BuffType::slow, {.level = kChillLevel, .duration = orb.Duration(), .source = orb});
    HitWithJump(combat, target, orb);
}

Routine ShadowBurnProc(CombatController& combat, const Enemy& killed) {
    co_await combat.clock.Wait(kShadowJumpDelay);
    std::vector<Enemy*> candidates = combat.GetEnemies();
    // Leaves out enemies already marked as killed by shadowburn, should the list still hold them.
    std::erase_if(candidates, [](const Enemy* enemy) { return enemy->KilledByShadowburn; });
    // The counter is read after the wait. Jumps go ahead at 0, 1 and 2, and the fourth finds 3 and
    // stops.
    if (candidates.empty() || combat.state.shadowburnCounter >= kMaxShadowburnJumps) co_return;

    Enemy* target = combat.random.Pick(candidates);
    combat.visuals.CreateVisualEffect(Effects::Shadowbolt, killed, target);
    HitWithJump(combat, target, GetTalent(combat, TalentNames::shadowburn));
    // Raising it after the hit is in time: if the hit kills and starts another jump, that one
    // waits on the clock before it reads the counter.
    ++combat.state.shadowburnCounter;
}

Routine UAProc(CombatController& combat, const Enemy& killed) {
    co_await combat.clock.Wait(kShadowJumpDelay);
    Enemy* target = combat.RandomEnemy();
    const Talent& talent = GetTalent(combat, TalentNames::unstable_affliction);
    const auto spread = [&](BuffType type, int value) {
        Afflict(combat, target, type, {.duration = talent.Duration(), .source = talent, .value = value});
    };
    combat.visuals.CreateVisualEffect(Effects::Shadowbolt, killed, target);
    // Carries the ability power bonus as it stands at the moment of the spread, while the two
    // debuffs below carry the talent's secondary value.
    spread(BuffType::unstable_affliction, combat.CalculateAbilityPowerBonus(talent));
    spread(BuffType::reduce_damage, talent.SecondaryValue());
    spread(BuffType::slow, talent.SecondaryValue());
}

// The attack is filled in directly and not rolled, so the talent's flat damage goes in as it is.
void ThermalShockProc(CombatController& combat, Enemy& enemy) {
    const int damage = DamageOf(combat, GetTalent(combat, TalentNames::thermal_shock), DamageTypes::Flat);
    HitByHero(combat, &enemy, {.Damage = damage, .DisableThorns = true});
}

void LessDamageTalismanTrigger(CombatController& combat, int damage, const Enemy& hit, const Source& talisman) {
    combat.ForEachEnemy([&](Enemy* enemy) {
        // The enemy that set this off has already been hit; the others each get a roll of their
        // own from the same damage.
        if (enemy == &hit) return;
        HitPlainly(combat, enemy,
                   RollAttack(combat, combat.player, damage, DamageAttributes::Physical, {.source = talisman}));
    });
}

void FireballProc(CombatController& combat, int chance, int weaponPercent) {
    // A missed chance and an empty field both end as a null target. With a chance of 25, draws
    // below 25 succeed, and no enemy is drawn on a miss.
    Enemy* target = combat.random.Percent() < chance ? combat.RandomEnemy() : nullptr;
    if (!target) return;
    combat.visuals.CreateVisualEffect(Effects::Fireball, combat.player, target);
    HitByHero(combat, target,
              ProcAttack(combat, WeaponShareWithAbilityPower(combat, weaponPercent, 1), DamageAttributes::Fire));
}

Routine ShadowRevengeProc(CombatController& combat) {
    const Talent* revenge = Owned(combat, TalentNames::dark_revenge);
    // The chance is decided before the delay, the target after it. Without the talent no random
    // number is drawn at all.
    if (!revenge || combat.random.Percent() >= kRevengeChance) co_return;
    co_await combat.clock.Wait(kRevengeDelay);
    Enemy* target = combat.RandomEnemy();
    // The last enemy may have died during the wait.
    if (!target) co_return;

    combat.visuals.CreateVisualEffect(Effects::Shadowbolt, combat.player, target, kWideSwerve);
    const int damage = WeaponShareWithAbilityPower(combat, revenge->PrimaryValue(), revenge->APScalling);
    HitByHero(combat, target, ProcAttack(combat, damage, DamageAttributes::Shadow));
}

void FightAgainstDarknessProc(CombatController& combat) {
    const Talent* talent = Owned(combat, TalentNames::fight_against_darkness);
    if (!talent || !combat.FrontEnemy()) return;
    const Attack attack = ProcAttack(combat, DamageOf(combat, *talent, talent->DamageType), DamageAttributes::Holy);
    Enemy* target = combat.RandomEnemy();
    combat.visuals.CreateVisualEffect(Effects::Smite, combat.player, target);
    HitPlainly(combat, target, attack);
}

void DivineFlashProc(CombatController& combat) {
    const Talent* flash = Owned(combat, TalentNames::divine_flash);
    if (!flash) return;
    combat.ForEachEnemy([&](Enemy* enemy) {
        combat.visuals.CreateVisualEffect(Effects::Smite, *enemy);
        // Worked out inside the loop, so each enemy gets its own amount.
        const int damage = DamageOf(combat, *flash, DamageTypes::Flat);
        HitPlainly(combat, enemy,
                   RollAttack(combat, combat.player, damage, DamageAttributes::Holy, {.source = *flash}));
    });
}

void ShatteredSoulProc(CombatController& combat) {
    const Equipment& worn = combat.hero.worn;
    const Enchantment* soul = worn.Find(EquipmentSlots::Necklace, EnchantmentTypes::shattered_soul);
    if (!soul) return;
    // A soul of level 3 gives 18 plus what LevelTimes makes of 1.5; the cast to float before
    // halving keeps that half.
    const int damage = SaturatingAdd(SaturatingMultiply(kShatteredSoulPerLevel, soul->Level),
                                     LevelTimes(combat, static_cast<float>(soul->Level) / 2));
    combat.ForEachEnemy([&](Enemy* enemy) {
        combat.visuals.CreateVisualEffect(Effects::smallShadowExplosion, *enemy);
        HitPlainly(combat, enemy, {.Damage = damage, .Source = worn.Necklace()});
    });
}

void ApplyHarvesterEffect(CombatController& combat, int healed) {
    // Below 5 healed the division further down would yield 0, so nothing is sent out.
    if (healed < kHealedPerHarvestedPoint || combat.state.harvesting) return;
    combat.state.harvesting = true;  // the heals that its own hits cause are not harvested again
    // Each harvester held strikes every enemy once: 12 healed with two of them makes two attacks
    // of 2 on each enemy.
    for (int i = GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::harvester).Count(); i > 0; --i) {
        combat.ForEachEnemy([&](Enemy* enemy) {
            combat.visuals.CreateVisualEffect(Effects::Shadowbolt, combat.player, enemy, kNarrowSwerve);
            Attack attack = ProcAttack(combat, healed / kHealedPerHarvestedPoint, DamageAttributes::Shadow);
            // Keeps these hits from healing the hero through lifesteal.
            attack.IgnoreLifesteal = true;
            HitByHero(combat, enemy, attack);
        });
    }
    // Must be reached on every path after the flag is set; a return in between would leave
    // harvesting blocked.
    combat.state.harvesting = false;
}

}  // namespace ninefold
