/*
 * Carries out the bow talents, and the delayed second shot of the abyss repeater. A normal cast
 * goes from ApplyBowTalentEffect through Aim, which shows the arrow and works out the damage, to
 * Shoot, which rolls the attack, lets a windtalker bow hit the bystanders and lands the hit on the
 * selected enemy. Double arrow and stun shot take paths of their own. The repeater waits, builds a
 * new Cast and aims at a random enemy instead, without involving the bystanders.
 */
#include "combat/Cast.h"
#include "combat/DamagePipeline.h"
#include "combat/WeaponAttack.h"

namespace ninefold {
namespace {

using enum TalentNames;

constexpr Duration kRepeaterDelay = 400ms;

Effects ArrowOf(const Talent& talent) {
    if (talent.talentName == poison_arrow) return Effects::Poisonbolt;
    return talent.talentName == dark_arrow ? Effects::Shadowbolt : Effects::Arrow;
}

// Poison is applied as the arrow is shown, so it does not depend on the hit that follows.
void Loose(const Cast& cast, Enemy* target) {
    cast.Swing(ArrowOf(cast.talent), target);
    if (cast.talent.talentName == poison_arrow) cast.Put(target, BuffType::poison, cast.Secondary());
}

// Calls act(enemy, enchantment) for the enemies that a windtalker bow shoots beside the selected one.
void ForEachBystander(const Cast& cast, auto act) {
    const Enchantment* windtalker = MainHandEnchantment(cast.combat, EnchantmentTypes::windtalker);
    if (!windtalker) return;
    cast.ForEachEnemy([&](Enemy* enemy) {
        if (enemy != cast.Selected()) act(enemy, *windtalker);
    });
}

void ApplyWindwalker(const Cast& cast, int damage) {
    CombatController& combat = cast.combat;
    ForEachBystander(cast, [&](Enemy* enemy, const Enchantment& windtalker) {
        Loose(cast, enemy);
        SharpArrowsProc(combat, enemy);
        // The share comes from the damage before bonus and criticals: 80 damage at a table value
        // of 25 gives 20. Each bystander then gets a roll of its own, always piercing and without
        // the talent as source.
        const int share = PercentOf(damage, windtalker.TableValue());
        DamageUnitWithDelay(combat, kSwingTime, RollAttack(combat, combat.player, share, DamageAttributes::Piercing),
                            &combat.player, *enemy);
    });
}

void LandArrow(const Cast& cast, Enemy* target, Attack& attack) {
    DamageUnit(cast.combat, target, cast.combat.player, attack);
    SharpArrowsProc(cast.combat, target);
}

enum class SharpArrows { BeforeHit, AfterHit, Never };

void Shoot(const Cast& cast, int damage, const AttackTerms& terms, SharpArrows sharp = SharpArrows::AfterHit) {
    // Rolled before the bystanders are dealt with, so a stored combo goes to the main shot and not
    // to one of theirs.
    const Attack attack = cast.Roll(damage, terms);
    ApplyWindwalker(cast, damage);
    // Held in a local because a kill moves the selection on, and the sharp arrows belong to the
    // enemy that was shot.
    Enemy* target = cast.Selected();
    if (sharp == SharpArrows::BeforeHit) SharpArrowsProc(cast.combat, target);
    cast.Land(target, attack);
    if (sharp == SharpArrows::AfterHit) SharpArrowsProc(cast.combat, target);
}

// Both arrows are the one attack, so what raised the first deliberately raises the second. Each is shown once it has
// landed; among three enemies the first is shown before it lands as well.
void DoubleArrow(const Cast& cast, Attack attack) {
    // Each enemy takes at most one arrow, as a target leaves this list once chosen. A lone enemy
    // is therefore hit once, two are hit in order from the front, and three or more are drawn at
    // random.
    std::vector<Enemy*> targets = cast.combat.GetEnemies();
    const bool crowd = targets.size() > 2;
    for (int arrow = 0; arrow < 2 && !targets.empty(); ++arrow) {
        Enemy* target = crowd ? cast.combat.random.Pick(targets) : targets.front();
        std::erase(targets, target);
        if (crowd && arrow == 0) cast.Swing(Effects::Arrow, target);
        LandArrow(cast, target, attack);
        cast.Swing(Effects::Arrow, target);
    }
}

void Stun(const Cast& cast, Enemy* target) {
    Loose(cast, target);
    cast.PutLevel(target, BuffType::stun);
}

// Deals no damage of its own. Bystanders are stunned without an arrow being shown.
void StunShot(const Cast& cast) {
    Stun(cast, cast.Selected());
    ForEachBystander(cast, [&](Enemy* enemy, const Enchantment&) { cast.PutLevel(enemy, BuffType::stun); });
}

// Shows the shot at the selected enemy, and gives its damage.
int Aim(const Cast& cast, DamageTypes type = DamageTypes::WeaponPercent, float perLevelScale = 0) {
    Loose(cast, cast.Selected());
    return GetTalentDamage(cast.combat, cast.talent, cast.bonus, type, perLevelScale);
}

}  // namespace

void ApplyBowTalentEffect(const Cast& cast) {
    const Talent& talent = cast.talent;
    switch (talent.talentName) {
        case double_arrow: cast.Animate(); return DoubleArrow(cast, cast.Roll(cast.WeaponDamage()));
        case steady_shot: return Shoot(cast, Aim(cast), {.source = talent}, SharpArrows::BeforeHit);
        case stun_shot: return StunShot(cast);
        case extra_shot: return Shoot(cast, Aim(cast, DamageTypes::Flat, talent.PerLevelScaling), {});
        // Giving a critical chance also leaves a stored combo unspent.
        case kill_shot: return Shoot(cast, Aim(cast), {.overrideCritChance = 100, .source = talent});
        case dark_arrow: return Shoot(cast, Aim(cast), {.source = talent});
        case poison_arrow: return Shoot(cast, Aim(cast, talent.DamageType), {.source = talent});
        case multishot: return Shoot(cast, Aim(cast), {.source = talent}, SharpArrows::Never);
        default: return;
    }
}

// Both references are used again after the wait, so the controller and the talent must outlive it.
Routine ApplyAbyssRepeaterEffect(CombatController& combat, const Talent& talent) {
    co_await combat.clock.Wait(kRepeaterDelay);
    // Chosen after the wait, since enemies or the hero may have died meanwhile. Double arrow picks
    // its own targets and needs this one only as proof that somebody is left.
    Enemy* target = combat.RandomEnemy();
    if (!target || combat.player.Dead) co_return;

    // The bonus and critical damage are read now, not when the first shot was cast.
    const Cast cast{combat, talent, combat.CalculateAbilityPowerBonus(talent),
                    static_cast<float>(combat.player.CriticalDamage()), true};
    switch (talent.talentName) {
        case double_arrow:
            cast.Animate();
            DoubleArrow(cast, cast.Roll(cast.OwnDamage()));
            break;
        case stun_shot: Stun(cast, target); break;
        case steady_shot:
        case extra_shot:
        case kill_shot:
        case multishot:
        case dark_arrow: {
            cast.Animate();
            Attack attack = cast.Roll(cast.OwnDamage());
            Loose(cast, target);
            LandArrow(cast, target, attack);
            break;
        }
        // Poison arrow ends up here too, so it has no second shot.
        default: break;
    }
}

}  // namespace ninefold
