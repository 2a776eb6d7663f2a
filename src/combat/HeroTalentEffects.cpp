/*
 * Carries out those hero talents that work by buffs, cooldown resets, restored mana or a price in
 * health. ApplyHeroTalentEffect chooses by the talent's name and either casts a single buff or
 * hands over to a helper for effects with several steps. The Cast it receives supplies the talent,
 * its values and the combat object, and nothing is remembered here between calls. A talent without
 * a case passes through with no effect.
 */
#include "combat/Cast.h"

namespace ninefold {
namespace {

using enum TalentNames;

constexpr int kTrapTurns = 10;
constexpr int kMoralePercent = 30;
constexpr int kCertain = 100;
constexpr float kVoidHealthCost = 0.1f;
constexpr float kPatienceHealthCost = 0.15f;

// The value is optional because the traps pass only a duration.
void BuffFor(const Cast& cast, BuffType type, int duration, int value = 0) {
    BuffHero(cast.combat, type, {.duration = duration, .source = cast.talent, .value = value});
}

// The three talents that do this cannot reset each other.
void ResetCooldowns(CombatController& combat) {
    for (Talent* talent : combat.hero.talents.activeTalentList) {
        const TalentNames name = talent->talentName;
        // A further talent that calls this function has to be named here, or it could clear its
        // own cooldown and those of the others.
        if (name != adrenaline_rush && name != archon_form && name != preparation) talent->Cooldown = 0;
    }
    combat.listener.ResetCharges();
}

void PayWithHealth(const Cast& cast, float share, DamageAttributes attribute) {
    // The price is a share of maximum health, not of what is left, so it does not shrink for a
    // wounded hero: 0.15 of 250 is 37.5, truncated to 37.
    cast.HurtHero(Truncate(static_cast<float>(cast.combat.player.MaxHealth()) * share), attribute);
}

void IncreasedMorale(const Cast& cast) {
    // PercentAdd makes the 30 a percentage instead of a flat amount.
    BuffHero(cast.combat, BuffType::increased_morale,
             {.duration = cast.talent.Duration(),
              .source = cast.talent,
              .value = kMoralePercent,
              .statMod = StatModType::PercentAdd});
}

void CelestialShield(const Cast& cast) {
    // The primary value goes in as charges, and the duration is the lasting one instead of the
    // talent's.
    BuffHero(cast.combat, BuffType::celestial_shield,
             {.level = 1, .duration = kLastingBuff, .source = cast.talent, .charges = cast.Primary()});
}

void DeepBreath(const Cast& cast) {
    for (const BuffType type : {BuffType::STR, BuffType::DEX, BuffType::INT}) cast.PutOnHero(type);
}

// The health is paid before the buffs go on, so the hero takes that damage without them.
void StepIntoTheVoid(const Cast& cast) {
    PayWithHealth(cast, kVoidHealthCost, DamageAttributes::Shadow);
    cast.PutOnHero(BuffType::critical_hit);
    cast.Put(&cast.combat.player, BuffType::crit_damage, cast.Secondary());
}

// The secondary value serves twice, for the hero's buff and for the poison on each enemy, while
// the mark takes the primary value. Both afflictions are lasting, whatever the talent's duration.
void SpiritOfTheForest(const Cast& cast) {
    cast.Put(&cast.combat.player, BuffType::spirit_of_the_forest, cast.Secondary());
    cast.ForEachEnemy([&](Enemy* enemy) {
        Afflict(cast.combat, enemy, BuffType::hunters_mark, TermsOf(cast.talent, kLastingBuff));
        Afflict(cast.combat, enemy, BuffType::poison, {.duration = kLastingBuff, .value = cast.Secondary()});
    });
}

void AdrenalineRush(const Cast& cast) {
    ResetCooldowns(cast.combat);
    cast.PutOnHero(BuffType::adrenaline_rush);
}

void ArchonForm(const Cast& cast) {
    ResetCooldowns(cast.combat);
    BuffTerms terms = TermsOf(cast.talent);
    // Ability power is read before the buff is applied, so the stored figure cannot include what
    // this cast adds.
    terms.extraValues = {cast.combat.player.AbilityPower(), cast.Secondary()};
    BuffHero(cast.combat, BuffType::anchor_form, terms);
}

void Shadowform(const Cast& cast) {
    cast.PutOnHero(BuffType::shadowform);
    cast.combat.RestoreMana(cast.Secondary());
}

void Patience(const Cast& cast) {
    // A repeated cast stops before the payment, so it neither costs health again nor stacks the
    // buffs.
    if (cast.repeated) return;
    PayWithHealth(cast, kPatienceHealthCost, DamageAttributes::Physical);
    Player& player = cast.combat.player;
    // The buff is a percentage of the current attribute: dexterity 40 with a primary value of 25
    // gives 10.
    cast.Put(&player, BuffType::DEX, PercentOf(player.Dexterity.Value(), cast.Primary()));
    cast.Put(&player, BuffType::INT, PercentOf(player.Intellect.Value(), cast.Primary()));
}

}  // namespace

void ApplyHeroTalentEffect(const Cast& cast) {
    CombatController& combat = cast.combat;
    switch (cast.talent.talentName) {
        case shield_up:
        case ice_barrier: return cast.PutOnHero(BuffType::armor);
        case increased_morale: return IncreasedMorale(cast);
        case tracking: return cast.PutOnHero(BuffType::critical_hit);
        // The flat damage formula supplies the amount of mana here; nothing is hit.
        case nature_knowledge: return combat.RestoreMana(cast.FlatDamage());
        case time_manipulation: return BuffFor(cast, BuffType::time_manipulation, 1, kCertain);
        case dark_resource: return cast.PutOnHero(BuffType::ability_power);
        case stealth: return cast.Put(&combat.player, BuffType::stealth, kCertain);
        case preparation: return ResetCooldowns(combat);
        case fire_trap: return BuffFor(cast, BuffType::fire_trap, kTrapTurns);
        case freezing_trap: return BuffFor(cast, BuffType::freezing_trap, kTrapTurns);
        case incapacitating_trap: return BuffFor(cast, BuffType::incapacitating_trap, kTrapTurns);
        case celestial_shield: return CelestialShield(cast);
        case potion_of_lifesteal:
            // Potion mastery raises the value by its percentage: 20 with a mastery of 50 becomes
            // 30.
            return cast.Put(&combat.player, BuffType::lifesteal, WithPotionMastery(combat, cast.Primary()));
        case ancient_intellect: return cast.PutOnHero(BuffType::INT);
        case deep_breath: return DeepBreath(cast);
        case step_into_the_void: return StepIntoTheVoid(cast);
        // The primary value is the duration here, and the strength is the thorns the hero has now:
        // with 12 thorns and a primary value of 3, a buff of 12 is cast for 3 turns.
        case bigger_spikes: return BuffFor(cast, BuffType::thorns, cast.Primary(), combat.player.Thorns());
        case final_showdown: return cast.PutOnHero(BuffType::final_showdown);
        case spirit_of_the_forest: return SpiritOfTheForest(cast);
        case adrenaline_rush: return AdrenalineRush(cast);
        case archon_form: return ArchonForm(cast);
        case shadowform: return Shadowform(cast);
        case patience: return Patience(cast);
        default: return;
    }
}

}  // namespace ninefold
