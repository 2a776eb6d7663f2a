/*
 * Gives the talents' effects short ways to roll, land, afflict and show, each filling in what the
 * cast already knows: the hero as attacker, the talent's attribute, duration and source, and the
 * critical multiplier.
 */
#include "combat/Cast.h"

#include "combat/DamagePipeline.h"

namespace ninefold {

Attack Cast::Roll(int damage, AttackTerms terms) const {
    // A multiplier in the terms wins over the one fixed for the cast.
    if (!terms.critMultiplayer) terms.critMultiplayer = critMultiplayer;
    return RollAttack(combat, combat.player, damage, talent.Value1Attr, terms);
}

void Cast::Land(Enemy* target, const Attack& attack) const {
    HitByHero(combat, target, attack);
}

void Cast::HurtHero(int damage, DamageAttributes attribute, float critPercent) const {
    // The hero is both attacker and target, so attribute bonuses and a stored combo raise this
    // damage too.
    HitPlainly(combat, &combat.player,
               RollAttack(combat, combat.player, damage, attribute, {.critMultiplayer = critPercent}));
}

void Cast::Put(Unit* target, BuffType type, int value) const {
    // A value of 0 does not stay 0: the template's value at level 0 is used.
    Afflict(combat, target, type, {.duration = talent.Duration(), .source = talent, .value = value});
}

void Cast::PutLevel(Unit* target, BuffType type, int level) const {
    Afflict(combat, target, type, {.level = level, .duration = talent.Duration(), .source = talent});
}

void Cast::Show(Effects effect, const Unit* target, Path path) const {
    combat.visuals.CreateVisualEffect(effect, combat.player, target, path);
}

void Cast::Swing(Effects effect, const Unit* target, Path path) const {
    Show(effect, target, path);
    Animate();
}

}  // namespace ninefold
