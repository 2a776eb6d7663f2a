/*
 * Runs a talent from cast to aftermath. CastTalent fixes the bonus and crit values, offers the
 * cast to each group of effects and, if the hero survives, lets FinishCast hand out progress and
 * trigger what follows a cast. Extra casts from talismans come back through CastTalent after a
 * delay, marked as repeated so that they cannot roll for more. Spells cast by a talisman take a
 * shorter path that skips FinishCast, so they give no progress and do not advance chain reaction.
 */
#include "combat/TalentCasting.h"

#include "combat/Cast.h"
#include "combat/DamagePipeline.h"
#include "combat/WeaponAttack.h"

namespace ninefold {
namespace {

constexpr int kCastsPerChainReaction = 3;
constexpr int kMessengerSmiteLevel = 1;
constexpr Duration kExtraCastPause = 200ms;

// Weapon skills mostly grow by attacking; magic has only its casts.
constexpr int kWeaponTalentProgress = 2;
constexpr int kMagicTalentProgress = 24;

struct TreeProgress {
    SkillType skill;
    int amount;
};

// Looked up by the talent's tree, so the rows must keep the order of TalentTypes; a misplaced row
// would credit the wrong skill.
constexpr EnumArray<TalentTypes, TreeProgress> kTreeProgress{{{
    {SkillType::Swords, kWeaponTalentProgress},
    {SkillType::Bows, kWeaponTalentProgress},
    {SkillType::EleMagic, kMagicTalentProgress},
    {SkillType::DarkMagic, kMagicTalentProgress},
    {SkillType::Daggers, kWeaponTalentProgress},
    {SkillType::Polearms, kWeaponTalentProgress},
    {SkillType::HolyMagic, kMagicTalentProgress},
}}};

constexpr std::pair<TalentNames, Effects> kTalismanVisuals[] = {
    {TalentNames::fireball, Effects::Fireball},
    {TalentNames::frostbolt, Effects::Frostbolt},
    {TalentNames::shadow_bolt, Effects::Shadowbolt},
    {TalentNames::poison_arrow, Effects::Poisonbolt},
    {TalentNames::smite, Effects::Smite},
};

// Wild magic deliberately counts in hundredths of a percent.
float CastCritMultiplayer(const CombatController& combat) {
    const auto wildMagic = static_cast<float>(combat.hero.talents.GetTalentValue(TalentNames::wild_magic));
    return static_cast<float>(combat.player.CriticalDamage()) + wildMagic / 100;
}

// The first two casts count, the third grants the buff, and the fourth uses it up without being
// counted, so the fifth starts again at 1. The removal comes after the effect of the fourth cast,
// which therefore still has the extra power.
void AdvanceChainReaction(CombatController& combat) {
    const Talent* chain = Owned(combat, TalentNames::chain_reaction);
    if (!chain) return;
    FightState& state = combat.state;
    if (state.chainReactionActive) {
        state.chainReactionActive = false;
        BuffController::RemoveBuffFromUnit(combat.player, state.chainReactionBuff);
    } else if (++combat.player.ChainReactionCounter == kCastsPerChainReaction) {
        state.chainReactionBuff = BuffHero(combat, BuffType::ability_power, TermsOf(*chain, kLongBuff));
        state.chainReactionActive = true;
        combat.player.ChainReactionCounter = 0;
    }
}

void ApplySkinBurn(CombatController& combat) {
    if (const BuffPtr burn = combat.player.FindBuff(BuffType::skin_burn))
        HitPlainly(combat, &combat.player, {burn->Value, DamageAttributes::Fire});
}

void MessengerOfDawnProc(CombatController& combat, const Talent& talent) {
    constexpr DamageAttributes kHoly = DamageAttributes::Holy;
    // One holy value or the holy tree is enough for a talent to qualify.
    if (talent.Value1Attr != kHoly && talent.Value2Attr != kHoly && talent.talentType != TalentTypes::HOLY_MAGIC)
        return;
    const Talent& smite = GetTalent(combat, TalentNames::smite);
    const int messengers = GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::messenger_of_dawn).Count();
    // A smite may kill the last selected enemy, so the selection is checked again before each one.
    for (int i = 0; i < messengers && combat.selectedEnemy; ++i) {
        const Cast cast{combat, smite, combat.CalculateAbilityPowerBonus(smite),
                        static_cast<float>(combat.player.CriticalDamage()), true};
        // Uses the smite's weapon share at rank 1, whatever rank the hero has.
        const int share = RollWeaponPercent(combat, AtRank(smite.PrimaryValues, kMessengerSmiteLevel));
        // Calls the effect directly: going through CastTalent would reach this proc again, because
        // smite itself qualifies.
        Smite(cast, SaturatingAdd(cast.bonus, share), kHoly);
    }
}

// Combat and talent are held by reference over the wait, so both must stay alive until it ends.
// The hero may die in the meantime, hence the check.
Routine CastTalentAfterDelay(CombatController& combat, Duration delay, const Talent& talent) {
    co_await combat.clock.Wait(delay);
    if (!combat.player.Dead) CastTalent(combat, talent, true);
}

void RollExtraCasts(CombatController& combat, const Talent& talent) {
    const WornTalismans& talismans = combat.hero.talismans;
    // Counts from 1 so that even the first extra cast is delayed. Each talisman rolls separately:
    // two that both succeed cast again after 200 and 400 ms.
    for (int i = 1; i <= talismans.GetNumberOfEquippedTalismansOfType(TalismanNames::ExtraCast); ++i) {
        if (static_cast<float>(combat.random.Percent()) < talismans.GetEquippedTalismanValue(TalismanNames::ExtraCast))
            CastTalentAfterDelay(combat, i * kExtraCastPause, talent);
    }
}

// Progress and chain reaction come before the skin burn, which can kill the hero. In that case he
// gets no experience and the remaining triggers do not run.
void FinishCast(CombatController& combat, const Talent& talent) {
    const TreeProgress& progress = kTreeProgress[talent.talentType];
    combat.listener.UpdateSkillProg(progress.skill, progress.amount);
    if (talent.SpecialType == SpecialTypes::Shot &&
        GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::abyss_repeater))
        ApplyAbyssRepeaterEffect(combat, talent);
    AdvanceChainReaction(combat);
    ApplySkinBurn(combat);
    if (combat.player.Dead) return;
    // The experience equals the talent's cooldown, so an attack with no cooldown gives none.
    if (talent.UsageType == UsageTypes::ATTACKING) combat.listener.AddXP(talent.Cooldown);
    MessengerOfDawnProc(combat, talent);
    ApplyComboPoint(combat);
    RemovePyromancerBuff(combat);
}

}  // namespace

void CastTalent(CombatController& combat, const Talent& talent, bool repeated) {
    // Bonus and crit multiplier are taken before any effect runs, so buffs that change during the
    // cast do not alter them.
    const Cast cast{combat, talent, combat.CalculateAbilityPowerBonus(talent), CastCritMultiplayer(combat), repeated};
    combat.logs.LogCast(talent.Name);
    // With no enemy left the cast is logged but has no effect, and FinishCast does not run. A
    // delayed extra cast can end this way.
    if (!combat.FrontEnemy()) return;

    // Each effect plays the hero's animation itself, where it has one.
    ApplyHeroTalentEffect(cast);
    ApplyMeleeTalentEffect(cast);
    ApplyBowTalentEffect(cast);
    ApplyMagicTalentEffect(cast);
    if (combat.player.Dead) return;
    FinishCast(combat, talent);
    if (!repeated) RollExtraCasts(combat, talent);
}

// Every one of them deliberately deals fire, whatever it looks like.
void CastTalismanSpell(CombatController& combat, const Talent& talent, int weaponPercent) {
    Enemy* target = combat.RandomEnemy();
    if (!target) return;
    // Only chooses the visual; an attacking talent without a row still deals its damage.
    for (const auto& [name, visual] : kTalismanVisuals) {
        if (name == talent.talentName) combat.visuals.CreateVisualEffect(visual, combat.player, target);
    }
    if (talent.UsageType != UsageTypes::ATTACKING) return;
    const int damage =
        SaturatingAdd(RollWeaponPercent(combat, weaponPercent), combat.CalculateAbilityPowerBonus(talent));
    HitByHero(combat, target,
              RollAttack(combat, combat.player, damage, DamageAttributes::Fire, {.disableThorns = true}));
}

}  // namespace ninefold
