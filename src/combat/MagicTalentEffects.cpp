/*
 * Carries out the magic talents. A switch on the cast's talent picks one function, which takes its
 * numbers, target and visuals from the cast and then hits, afflicts or heals through it. Most of
 * the work is done before the switch returns; channelled spells instead run as a coroutine that
 * sends one bolt after each pause and counts itself in the fight state meanwhile. The order of
 * steps inside a spell matters where it reads a debuff that it also applies, or spends something
 * that it then uses.
 */
#include <algorithm>

#include "combat/Cast.h"
#include "combat/DamagePipeline.h"
#include "combat/FightBonuses.h"

namespace ninefold {
namespace {

constexpr int kShatterTurns = 3;
constexpr int kCleanseTurns = 3;
constexpr int kCataclysmCritChance = 50;
constexpr int kLifeTapPercent = 5;
constexpr float kLifeTapCritPercent = 200;

// The pause comes before each bolt, the first included. Twelve bolts at 100 ms therefore take
// about 1.2 seconds, and three at 200 ms about 0.6.
struct BoltStorm {
    int bolts;
    Duration pause;
    DamageAttributes attribute;
    Effects visual;
    Path path;
};

constexpr BoltStorm kShadowWrath{12, 100ms, DamageAttributes::Shadow, Effects::Shadowbolt, kWideSwerve};
constexpr BoltStorm kChannelingFire{3, 200ms, DamageAttributes::Fire, Effects::Fireball, kNarrowSwerve};
constexpr BoltStorm kHolyWrath{3, 200ms, DamageAttributes::Holy, Effects::HolyBolt, kNarrowSwerve};

// The storm is taken by value so that the coroutine holds its own copy across the waits. The
// controller is only a reference and must outlive the last bolt. The damage was fixed at the cast,
// but each bolt makes its own attack roll and picks its own enemy.
Routine ChannelBolts(CombatController& combat, BoltStorm storm, int damage) {
    ++combat.state.channelledSpells;
    for (int i = 0; i < storm.bolts; ++i) {
        co_await combat.clock.Wait(storm.pause);
        // Leaves the loop rather than the function, so the counter below still goes down. A hero
        // who dies during the third pause has sent two bolts.
        if (combat.player.Dead) break;
        // A bolt with nobody left to hit deliberately takes its roll too.
        const Attack attack = RollAttack(combat, combat.player, damage, storm.attribute);
        Enemy* target = combat.RandomEnemy();
        combat.visuals.CreateVisualEffect(storm.visual, combat.player, target, storm.path);
        HitByHero(combat, target, attack);
    }
    --combat.state.channelledSpells;
}

// Passes on the controller and not the cast, so the bolts do not depend on the cast living on.
// Nothing here waits for them: control can return while the spell is still being channelled.
void Channel(const Cast& cast, const BoltStorm& storm, int damage) {
    ChannelBolts(cast.combat, storm, damage);
}

// Shows the spell's flight, and gives the enemy that it flies at.
Enemy* Launch(const Cast& cast, Effects visual, Path path = {}) {
    cast.Show(visual, cast.Selected(), path);
    return cast.Selected();
}

void Bolt(const Cast& cast, Effects visual, const AttackTerms& terms = {}, Path path = {}) {
    Enemy* target = Launch(cast, visual, path);
    cast.Land(target, cast.Roll(cast.WeaponDamage(), terms));
}

void Fireball(const Cast& cast) {
    AttackTerms terms;
    // The weapon adds to the hero's own chance instead of replacing it: 20 becomes 70. Without the
    // enchantment the terms keep their defaults.
    if (MainHandEnchantment(cast.combat, EnchantmentTypes::cataclysm))
        terms.overrideCritChance = SaturatingAdd(cast.combat.player.CriticalChance(), kCataclysmCritChance);
    Bolt(cast, Effects::Fireball, terms);
}

void ChillingBolt(const Cast& cast) {
    // The slow is laid before the bolt is rolled and landed, so the target is already chilled when
    // it is hit.
    cast.PutLevel(cast.Selected(), BuffType::slow, kChillLevel);
    // Two talents share this spell. Naming the talent as the source is what lets the on-hit step
    // tell a frost_orb hit from a frostbolt.
    Bolt(cast, Effects::Frostbolt, {.source = cast.talent});
}

void Blizzard(const Cast& cast) {
    cast.ForEachEnemy([&](Enemy* enemy) {
        // The damage is asked for anew for each enemy, unlike FireSpear, where one number serves
        // them all. Here the slow follows the hit.
        cast.HitSigned(enemy, cast.WeaponDamage());
        cast.PutLevel(enemy, BuffType::slow, kChillLevel);
    });
    cast.combat.visuals.CreateFieldEffect(Effects::Blizzard);
}

void ElementalStorm(const Cast& cast) {
    cast.ForEachEnemy([&](Enemy* enemy) {
        cast.HitSigned(enemy, cast.WeaponDamage());
        cast.PutLevel(enemy, BuffType::slow, cast.Secondary());
        cast.PutLevel(enemy, BuffType::burn, cast.Secondary());
    });
    cast.combat.visuals.CreateFieldEffect(Effects::Blizzard);
    cast.combat.visuals.CreateFieldEffect(Effects::FireStorm);
}

void Shatter(const Cast& cast) {
    const auto chill = [&](Enemy* enemy) {
        Afflict(cast.combat, enemy, BuffType::slow,
                {.level = kChillLevel, .duration = kShatterTurns, .source = cast.talent});
    };
    Enemy* target = Launch(cast, Effects::Frostbolt);
    // Read before the chill, which puts the same debuff on the target. Asked afterwards, the
    // question would no longer tell whether the target had been slowed by something earlier.
    const bool shatters = target->HasBuff(BuffType::slow);
    chill(target);
    cast.HitSigned(target, cast.Damage(shatters ? DamageTypes::Flat_WP : DamageTypes::WP_Flat));
    // A target that was not slowed takes the single hit and is left chilled, so casting again
    // while the slow lasts gives the full effect.
    if (!shatters) return;
    cast.ForEachEnemy([&](Enemy* enemy) {
        chill(enemy);
        cast.HitSigned(enemy, cast.OwnDamage());
    });
}

void FireSpear(const Cast& cast) {
    cast.Animate();
    const int damage = cast.OwnDamage();
    cast.ForEachEnemy([&](Enemy* enemy) {
        cast.Show(Effects::Fireball, enemy);
        cast.Hit(enemy, damage);
    });
}

void Hellfire(const Cast& cast) {
    CombatController& combat = cast.combat;
    cast.ForEachEnemy([&](Enemy* enemy) {
        cast.Hit(enemy, cast.WeaponDamage());
        cast.Put(enemy, BuffType::burn, cast.Secondary());
    });
    combat.visuals.CreateFieldEffect(Effects::FireStorm);
    // The price of the spell, paid after the enemies are hit. The hero takes an attack built from
    // the secondary value, the same number that goes into the burn, with its own critical terms
    // and no attribute bonus.
    HitByHero(combat, &combat.player,
              RollAttack(combat, combat.player, cast.Secondary(), DamageAttributes::Fire,
                         {.critMultiplayer = 100, .ignoreAttrBonus = true}));
}

void LifeTap(const Cast& cast) {
    // Taken from current health, not maximum, so the cost shrinks as the hero weakens: 10 at 200
    // health, 2 at 40. The mana gained does not depend on it.
    cast.HurtHero(PercentOf(cast.combat.player.CurrentHealth(), kLifeTapPercent), DamageAttributes::Shadow,
                  kLifeTapCritPercent);
    cast.combat.RestoreMana(cast.FlatDamage());
}

void Curse(const Cast& cast, BuffType type) {
    cast.Put(cast.Selected(), type, cast.Primary());
    ApplyShadowEmbraceBonus(cast.combat);
}

void CurseOfAgony(const Cast& cast) {
    Enemy* target = Launch(cast, Effects::Shadowbolt);
    if (MainHandEnchantment(cast.combat, EnchantmentTypes::torment)) {
        // With the enchantment the curse goes on each enemy, and a lone enemy gets it doubled: a
        // value of 30 becomes 60 against one, and stays 30 apiece against two or more.
        const int value = SaturatingMultiply(cast.FlatDamage(), cast.combat.EnemyCount() == 1 ? 2 : 1);
        cast.ForEachEnemy([&](Enemy* enemy) { cast.Put(enemy, BuffType::curse_of_agony, value); });
    } else {
        cast.Put(target, BuffType::curse_of_agony, cast.FlatDamage());
    }
    ApplyShadowEmbraceBonus(cast.combat);
}

void QuickCurse(const Cast& cast) {
    CombatController& combat = cast.combat;
    for (int i = 0; i < cast.Primary(); ++i) {
        // Enemy and debuff are both drawn again on each pass, so one enemy may be cursed more than
        // once. The bonus is applied per curse, not per cast.
        Enemy* target = combat.RandomEnemy();
        cast.PutLevel(target, combat.random.Pick(combat.buffs.GetNegativeBuffs()), cast.Secondary());
        ApplyShadowEmbraceBonus(combat);
    }
}

void UnstableAffliction(const Cast& cast) {
    Enemy* target = Launch(cast, Effects::Shadowbolt);
    cast.Put(target, BuffType::unstable_affliction, cast.FlatDamage());
    cast.Put(target, BuffType::reduce_damage, cast.Secondary());
    cast.Put(target, BuffType::slow, cast.Secondary());
    ApplyShadowEmbraceBonus(cast.combat);
}

void Shadowburn(const Cast& cast) {
    Bolt(cast, Effects::Shadowbolt, {.source = cast.talent});
    // Reset after the bolt, so the old count still stands while the bolt is being cast.
    cast.combat.state.shadowburnCounter = 0;
}

void DeathRay(const Cast& cast) {
    Enemy* target = Launch(cast, Effects::Shadowbolt);
    const auto damage = static_cast<float>(cast.WeaponDamage());
    const auto debuffs = static_cast<float>(
        std::ranges::count_if(target->buffs, [](const BuffPtr& buff) { return buff->Base->Negative; }));
    // Each negative buff adds the secondary value as a percentage of the base damage. With 50
    // damage, 3 debuffs and a value of 10 that is 15 more, or 65; with no debuffs it stays 50. The
    // result is truncated once, at the end.
    cast.HitSigned(target, Truncate(damage * debuffs * static_cast<float>(cast.Secondary()) / 100 + damage));
}

void HungryBolt(const Cast& cast) {
    Launch(cast, Effects::Poisonbolt);
    // Read once so that the heal and the hit use the same number. The hero heals by this amount,
    // not by what the target turns out to lose.
    const int damage = cast.WeaponDamage();
    cast.HealHero(damage);
    cast.Hit(cast.Selected(), damage);
}

void WrathOfHeavens(const Cast& cast) {
    cast.Animate();
    cast.ForEachEnemy([&](Enemy* enemy) {
        cast.Show(Effects::Smite, enemy);
        cast.Hit(enemy, cast.WeaponDamage());
    });
}

void Sunburn(const Cast& cast) {
    Enemy* target = Launch(cast, Effects::Smite);
    cast.Hit(target, cast.OwnDamage());
    // The burn has its own strength: it is worked out from the secondary value with the talent's
    // scaling, not from the damage of the hit above.
    const int value = ApplyAbilityPowerToDamage(cast.combat, cast.Secondary(), cast.talent.APScalling);
    Afflict(cast.combat, cast.Selected(), BuffType::burn, {.duration = cast.talent.Duration(), .value = value});
}

void Cleanse(const Cast& cast) {
    // The old debuffs go first, up to the number the talent gives; the resistance then covers the
    // turns that follow.
    cast.combat.buffs.RemoveDebuffsFromUnit(cast.combat.player, cast.Primary());
    BuffHero(cast.combat, BuffType::debuff_resist, {.level = 1, .duration = kCleanseTurns, .source = cast.talent});
}

void CriticalHeal(const Cast& cast) {
    Player& player = cast.combat.player;
    // Half the mana, rounded down, is spent: 75 leaves 38 and spends 37. The heal is a percentage
    // of the part spent, so 80 mana and a primary value of 150 spend 40 and heal 60. With no mana
    // it heals nothing.
    const int spent = player.CurrentMana() / 2;
    player.SetCurrentMana(player.CurrentMana() - spent);
    HealHeroVisibly(cast.combat, PercentOf(spent, cast.Primary()));
}

}  // namespace

// Takes damage and attribute as arguments so that it can be cast with other numbers than the
// talent's own. The attack is rolled first and landed last, with the weapon's stun and heal in
// between, so neither of them can change the roll.
void Smite(const Cast& cast, int damage, DamageAttributes attribute) {
    CombatController& combat = cast.combat;
    cast.Swing(Effects::Smite, cast.Selected());
    const Attack attack =
        RollAttack(combat, combat.player, damage, attribute, {.critMultiplayer = cast.critMultiplayer});
    if (const Enchantment* starlight = MainHandEnchantment(combat, EnchantmentTypes::starlight)) {
        // Shares ownership of the weapon while pointing at its enchantment. The stun's source thus
        // stays valid for as long as this pointer is held, even if the weapon is taken off.
        const std::shared_ptr<const Enchantment> source(combat.hero.worn.MainHand(), starlight);
        Afflict(combat, cast.Selected(), BuffType::stun, {.level = 1, .duration = 1, .source = source});
        cast.HealHero(damage);
    }
    cast.Land(cast.Selected(), attack);
}

void ApplyMagicTalentEffect(const Cast& cast) {
    using enum TalentNames;
    switch (cast.talent.talentName) {
        case fireball: return Fireball(cast);
        case frostbolt:
        case frost_orb: return ChillingBolt(cast);
        case blizzard: return Blizzard(cast);
        case spark: return Bolt(cast, Effects::Fireball);
        case elemental_storm: return ElementalStorm(cast);
        // Doubles the multiplier that the cast already carries instead of setting a fixed one, so
        // whatever raised it before still counts.
        case pyroblast: return Bolt(cast, Effects::Pyroblast, {.critMultiplayer = 2 * cast.critMultiplayer});
        case shatter: return Shatter(cast);
        case channeling_fire: return Channel(cast, kChannelingFire, cast.OwnDamage());
        case fire_spear: return FireSpear(cast);
        case hellfire: return Hellfire(cast);

        // Launch returns the enemy it flies at, so the visual and the debuff are sure to share one
        // target.
        case drain_life: return cast.Put(Launch(cast, Effects::Shadowbolt), BuffType::drain_life, cast.FlatDamage());
        case life_tap: return LifeTap(cast);
        case curse_of_agony: return CurseOfAgony(cast);
        case curse_of_shadow: return Curse(cast, BuffType::curse_of_shadow);
        case curse_of_elements: return Curse(cast, BuffType::curse_of_elements);
        case quick_curse: return QuickCurse(cast);
        case unstable_affliction: return UnstableAffliction(cast);
        case shadow_bolt: return Bolt(cast, Effects::Shadowbolt, {}, kWideSwerve);
        case shadow_wrath: return Channel(cast, kShadowWrath, cast.WeaponDamage());
        case shadowburn: return Shadowburn(cast);
        case death_ray: return DeathRay(cast);
        case hungry_bolt: return HungryBolt(cast);

        case heal: return HealHeroVisibly(cast.combat, cast.WeaponDamage());
        case healing_beam: return cast.Put(&cast.combat.player, BuffType::healing_beam, cast.WeaponDamage());
        case critical_heal: return CriticalHeal(cast);
        case cleanse: return Cleanse(cast);
        case smite: return Smite(cast, cast.WeaponDamage(), cast.talent.Value1Attr);
        case wrath_of_heavens: return WrathOfHeavens(cast);
        case sunburn: return Sunburn(cast);
        case holy_wrath: return Channel(cast, kHolyWrath, cast.OwnDamage());
        // Talents without a case here are left alone, so a new magic talent has no effect from
        // this switch until it gets one.
        default: return;
    }
}

}  // namespace ninefold
