/*
 * Carries out the effect of a weapon talent that has already been chosen and paid into a Cast.
 * ApplyMeleeTalentEffect picks one routine by the talent's name, and that routine shows its
 * visuals, works out damage and places debuffs through the Cast it is given. No state is kept
 * here, so what outlives the call sits in the enemies, the hero and the combat. The order of steps
 * inside a routine matters: a debuff placed before the blow is already on the target when it
 * lands, and one placed after it is not. Several routines use the front or selected enemy without
 * a check, so they need an enemy to be present.
 */
#include "combat/Cast.h"

namespace ninefold {
namespace {

// Shared by the doomblade curses and the slow of an ice shard.
constexpr int kEnchantmentTurns = 3;
constexpr int kDoombladeCurses = 3;
constexpr int kDoombladeLevel = 3;
constexpr int kShoutLevel = 4;
constexpr float kAmbushHealth = 0.7f;
constexpr int kAmbushFactor = 3;

// Shows the blow, and gives the enemy that it falls on.
Enemy* SwingAtFront(const Cast& cast) {
    cast.Swing(Effects::Damage, cast.Front());
    return cast.Front();
}

// Each doomblade held, in either hand, brings three independent picks, so two blades make six. The
// same debuff may be picked more than once. A bleed is put on at level 1, the other kinds at level
// 3.
void DoombladeProc(CombatController& combat, Enemy* enemy) {
    const int blades = GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::doomblade).Count();
    for (int i = 0; i < blades * kDoombladeCurses; ++i) {
        const BuffType type = combat.random.Pick(combat.buffs.GetNegativeBuffs());
        Afflict(combat, enemy, type,
                {.level = type == BuffType::bleed ? 1 : kDoombladeLevel, .duration = kEnchantmentTurns});
    }
}

void PlainBlow(const Cast& cast) {
    cast.Hit(SwingAtFront(cast), cast.WeaponDamage());
}

// The damage is fixed before the curses are drawn and dealt after them, so a curse cannot change
// the number asked of the weapon but is on the target when the blow falls.
void HeavyStrike(const Cast& cast) {
    Enemy* target = SwingAtFront(cast);
    const int damage = cast.WeaponDamage();
    DoombladeProc(cast.combat, target);
    cast.Hit(target, damage);
}

void Whirlwind(const Cast& cast) {
    cast.Animate();
    cast.ForEachEnemy([&](Enemy* enemy) {
        cast.Swing(Effects::Damage, cast.Front());
        // Asked for again for each enemy, whereas FuriousSwipe takes one number and deals it to
        // them all.
        cast.Hit(enemy, cast.WeaponDamage());
    });
}

// The glow of the heal is followed by a swing, as every visual of a weapon talent is.
void VictoryStrike(const Cast& cast) {
    // The hit and the heal each ask for the flat damage, so the heal does not depend on what the
    // enemy really lost.
    cast.Hit(SwingAtFront(cast), cast.FlatDamage());
    HealHeroVisibly(cast.combat, cast.FlatDamage());
    cast.Animate();
}

void QuickStab(const Cast& cast) {
    Enemy* target = SwingAtFront(cast);
    // Rolled before the slow and landed after it, so the target is already slowed when the stab
    // arrives. The same split of Roll and Land serves the bleed in Backstab.
    const Attack attack = cast.Roll(cast.WeaponDamage());
    // Only the first shard found sets the level; a second one in the other hand adds nothing.
    if (const HeldEnchantments shards = GetEnchantmentFromMainOrOffhand(cast.combat, EnchantmentTypes::ice_shard))
        Afflict(cast.combat, target, BuffType::slow, {.level = shards.First().Level, .duration = kEnchantmentTurns});
    cast.Land(target, attack);
}

void ThrowingKnife(const Cast& cast) {
    cast.Show(Effects::Arrow, cast.Front());
    const Attack attack = cast.Roll(cast.WeaponDamage());
    cast.Land(cast.combat.RandomEnemy(), attack);
}

void Backstab(const Cast& cast) {
    Enemy* target = SwingAtFront(cast);
    const Attack attack = cast.Roll(cast.WeaponDamage());
    cast.Put(target, BuffType::bleed, cast.Secondary());
    cast.Land(target, attack);
}

// Both amounts are taken before anyone is struck. With devastation held, everyone takes the
// primary amount; otherwise, with three enemies, two take the secondary amount and the selected
// one takes the primary amount last.
void FocusedSwing(const Cast& cast) {
    SwingAtFront(cast);
    const int primary = cast.WeaponDamage();
    const int secondary = cast.Damage(DamageTypes::Flat_WP);
    if (GetEnchantmentFromMainOrOffhand(cast.combat, EnchantmentTypes::devastation))
        return cast.ForEachEnemy([&](Enemy* enemy) { cast.Hit(enemy, primary); });

    // Kept in a local so that the enemy skipped in the loop is the very one struck after it, even
    // if the hits change the selection.
    Enemy* focus = cast.Selected();
    cast.ForEachEnemy([&](Enemy* enemy) {
        if (enemy != focus) cast.Hit(enemy, secondary);
    });
    cast.Hit(focus, primary);
}

void FuriousSwipe(const Cast& cast) {
    SwingAtFront(cast);
    const int damage = cast.WeaponDamage();
    cast.ForEachEnemy([&](Enemy* enemy) { cast.Hit(enemy, damage); });
    // Drawn only after the swipe has hit everyone.
    cast.Put(cast.combat.RandomEnemy(), BuffType::stun, 1);
}

void Overpower(const Cast& cast) {
    SwingAtFront(cast);
    cast.Hit(cast.Selected(), cast.WeaponDamage());
    // Follows the hit, so this blow still meets the armor as it was.
    cast.PutLevel(cast.Selected(), BuffType::reduce_armor, cast.Secondary());
}

void Slam(const Cast& cast) {
    Enemy* target = SwingAtFront(cast);
    cast.PutLevel(target, BuffType::stun);
    cast.Hit(target, cast.OwnDamage());
}

void StrikeSelected(const Cast& cast) {
    cast.Swing(Effects::Damage, cast.Selected());
    cast.HitSigned(cast.Selected(), cast.OwnDamage());
}

void Ambush(const Cast& cast) {
    Enemy* target = SwingAtFront(cast);
    // The limit is strict: 20 damage becomes 60 against a target at 80 percent health and stays 20
    // at half health. The target is read here, which relies on CastTalent having found a front
    // enemy.
    cast.Hit(target,
             SaturatingMultiply(cast.OwnDamage(), target->HealthFraction() > kAmbushHealth ? kAmbushFactor : 1));
}

void MercilessStrike(const Cast& cast) {
    // Both debuffs go on before the strike, so it lands on a target that is already bleeding and
    // slowed.
    for (const BuffType type : {BuffType::bleed, BuffType::slow})
        Afflict(cast.combat, cast.Selected(), type, {.level = 1, .duration = kLongBuff, .source = cast.talent});
    StrikeSelected(cast);
    cast.HealHero(cast.Secondary());
}

void Cleave(const Cast& cast) {
    cast.Animate();
    Enemy* target = cast.Selected();
    // Scales with the target's maximum health and not with the weapon, so it is rolled here
    // directly, carrying over the crit multiplier and source of the cast.
    cast.Land(target,
              RollAttack(cast.combat, cast.combat.player, ShareOf(target->MaxHealth(), cast.Primary()),
                         DamageAttributes::Physical, {.critMultiplayer = cast.critMultiplayer, .source = cast.talent}));
}

void ShadowStrike(const Cast& cast) {
    cast.Animate();
    cast.Swing(Effects::Shadowbolt, cast.Front(), {.twoSided = true});
    cast.HitSigned(cast.Front(), cast.WeaponDamage());
}

void PutOnEveryEnemy(const Cast& cast, BuffType type, int level) {
    cast.ForEachEnemy([&](Enemy* enemy) { cast.PutLevel(enemy, type, level); });
}

}  // namespace

void ApplyMeleeTalentEffect(const Cast& cast) {
    using enum TalentNames;
    switch (cast.talent.talentName) {
        case heavy_strike: return HeavyStrike(cast);
        case whirlwind: return Whirlwind(cast);
        case victory_strike: return VictoryStrike(cast);
        case execute:  // deliberately the front enemy, though it was the selected one that had to be weak
        case blow_from_shadows: return PlainBlow(cast);
        case quick_stab: return QuickStab(cast);
        case throwing_knife: return ThrowingKnife(cast);
        case dust_bomb: return PutOnEveryEnemy(cast, BuffType::stun, cast.Primary());
        case backstab: return Backstab(cast);
        case focused_swing: return FocusedSwing(cast);
        case demoralizing_shout: return PutOnEveryEnemy(cast, BuffType::reduce_damage, kShoutLevel);
        case furious_swipe: return FuriousSwipe(cast);
        case challenge: return cast.Put(cast.Selected(), BuffType::challenge, cast.Secondary());
        case overpower: return Overpower(cast);
        case slam: return Slam(cast);
        case multiple_strikes: return StrikeSelected(cast);
        case ambush: return Ambush(cast);
        case merciless_strike: return MercilessStrike(cast);
        case cleave: return Cleave(cast);
        case shadow_strike: return ShadowStrike(cast);
        // CastTalent offers every cast to this switch, including bow and magic talents, so an
        // unlisted name has to pass without effect.
        default: return;
    }
}

}  // namespace ninefold
