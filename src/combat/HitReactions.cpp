/*
 * Answers an enemy's attack on the hero: a dodge, a sprung trap, or damage that sets off buffs,
 * debuffs, healing and mana. The damage reaction is a fixed sequence of small steps, each of which
 * checks its own talent, enchantment, effect or enemy type and does nothing when that is absent.
 * Buffs granted at low health leave their handles in the fight state. Those handles stop a second
 * hit from granting them again, and the function to be called after a heal uses them to take the
 * buffs away.
 */
#include "combat/HitReactions.h"

#include <utility>

#include "combat/DamagePipeline.h"
#include "combat/HeroNumbers.h"
#include "combat/Procs.h"

namespace ninefold {
namespace {

constexpr int kReactionTurns = 3;
constexpr int kEnrageChance = 33;
constexpr int kCurseBleedChance = 20;
constexpr int kCurseBleedTurns = 5;
constexpr int kPoisonTurns = 4;
constexpr int kEliteDebuffTurns = 2;
constexpr int kReflectedPerHealthPoint = 10;
constexpr float kLowHealth = 0.5f;

// Pairs a trap talent with the attribute of its hit and the debuff that it leaves, so a new trap
// needs only a new row in the table below.
struct Trap {
    TalentNames talent;
    DamageAttributes attribute;
    BuffType leaves;
};

constexpr Trap kTraps[] = {
    {TalentNames::fire_trap, DamageAttributes::Fire, BuffType::burn},
    {TalentNames::freezing_trap, DamageAttributes::Ice, BuffType::slow},
    {TalentNames::incapacitating_trap, DamageAttributes::Physical, BuffType::reduce_damage},
};

constexpr std::array kBurningSlots = {EquipmentSlots::MainHand, EquipmentSlots::Offhand, EquipmentSlots::Armor,
                                      EquipmentSlots::Necklace, EquipmentSlots::Ring};

// Granting and giving up share this test, so the two cannot disagree about the limit. It is
// strict: with a secondary value of 30, health at a quarter counts and health at a half does not.
// It does not check that the talent is owned; the granting side does that.
bool IsBerserk(const CombatController& combat) {
    const int percent = GetTalent(combat, TalentNames::berserker).SecondaryValue();
    return combat.player.HealthFraction() < static_cast<float>(percent) / 100;
}

void GrantLowHealthBuffs(CombatController& combat) {
    FightState& state = combat.state;
    const Talent* berserker = Owned(combat, TalentNames::berserker);
    if (berserker && !state.berserkerBuff && IsBerserk(combat)) {
        const float perLevel = combat.player.Level.Value() * static_cast<float>(berserker->PrimaryValue());
        // Truncated once, after both multiplications, to keep the fraction until the end. Level 7,
        // a primary value of 3 and a scaling of 0.5 give 10.5, so the buff is worth 10.
        const int value = Truncate(perLevel * berserker->PerLevelScaling);
        state.berserkerBuff =
            BuffHero(combat, BuffType::damage, {.duration = kLastingBuff, .source = *berserker, .value = value});
    }
    // Berserker is handled above this return because its limit comes from the talent and may
    // differ from one half.
    if (combat.player.HealthFraction() >= kLowHealth) return;
    // The first handle guards both of the vessel's buffs, so the two must be set and cleared
    // together.
    if (const Talent* vessel = Owned(combat, TalentNames::damaged_vessel); vessel && !state.vesselBuff) {
        state.vesselBuff = BuffHero(combat, BuffType::ability_power, TermsOf(*vessel, kLastingBuff));
        state.vesselBuff2 = BuffHero(combat, BuffType::mana_regen,
                                     {.duration = kLastingBuff, .source = *vessel, .value = vessel->SecondaryValue()});
    }
    // Unlike the buffs above, this one is not given the lasting duration. Its handle is still
    // kept, so another hit does not grant it again while the handle is set.
    if (const Talent* lastBreath = Owned(combat, TalentNames::last_breath); lastBreath && !state.lastBreathBuff)
        state.lastBreathBuff = BuffHero(combat, BuffType::cooldown_reduction, TermsOf(*lastBreath));
}

void ApplyDefensiveTalents(CombatController& combat) {
    if (const Talent* jump = Owned(combat, TalentNames::jump_away)) BuffHero(combat, BuffType::dodge, TermsOf(*jump));
    if (const Talent* enrage = Owned(combat, TalentNames::enrage); enrage && combat.random.Percent() < kEnrageChance)
        BuffHero(combat, BuffType::damage, TermsOf(*enrage));
    if (const Talent* skin = RollSecondaryChance(combat, TalentNames::celestial_skin))
        combat.HealUnit(combat.player, RollWeaponPercent(combat, skin->PrimaryValue()));
}

// Burn and poison grow with the run's level while slow stays at level 1. On level 3 a fire elite
// inflicts burn of level 7 and a poison elite poison of level 8. Poison also lasts longer, 4 turns
// against 2.
void ApplyEliteDebuff(CombatController& combat, Enemy& attacker) {
    const auto inflict = [&](BuffType type, int level, int duration) {
        combat.buffs.ApplyBuffOnUnit(&attacker, &combat.player, type, {.level = level, .duration = duration});
    };
    const int runLevel = combat.statistics.CurrentLevel;
    switch (attacker.EliteType) {
        case EliteTypes::Fire: return inflict(BuffType::burn, 2 * runLevel + 1, kEliteDebuffTurns);
        case EliteTypes::Ice: return inflict(BuffType::slow, 1, kEliteDebuffTurns);
        case EliteTypes::Poison: return inflict(BuffType::poison, 2 * runLevel + 2, kPoisonTurns);
        default: return;
    }
}

void ApplyEnemyOnHitTalents(CombatController& combat, Enemy& attacker) {
    const auto roll = [&](const EnemyTalent& talent, BuffType type, int duration) {
        if (talent.ApplyChance < combat.random.Percent())
            combat.buffs.ApplyBuffOnUnit(&attacker, &combat.player, type,
                                         {.duration = duration, .value = talent.PrimaryValue});
    };
    if (const EnemyTalent* poison = attacker.GetEnemyTalent(EnemyTalentNames::poison))
        roll(*poison, BuffType::poison, kPoisonTurns);
    // The burn lasts as long as the enemy's talent says, while the poison above has a fixed
    // length.
    if (const EnemyTalent* burn = attacker.GetEnemyTalent(EnemyTalentNames::burn))
        roll(*burn, BuffType::burn, burn->Duration);
}

void ApplyMartyrdom(CombatController& combat) {
    if (const Talent* martyrdom = RollPrimaryChance(combat, TalentNames::martyrdom))
        BuffHero(combat, BuffType::INT,
                 {.duration = kLastingBuff, .source = *martyrdom, .value = ++combat.state.martyrdomBonus});
}

void ApplyBleedingCurse(CombatController& combat) {
    if (!combat.hero.effects.IsEffectActive(EffectNames::CurseBleed) || combat.random.Percent() >= kCurseBleedChance)
        return;
    // No unit is named as the cause, since the curse and not the attacker makes the hero bleed.
    // The division drops the remainder: 250 maximum health bleeds for 2, and less than 100 gives
    // 0.
    combat.buffs.ApplyBuffOnUnit(
        nullptr, &combat.player, BuffType::bleed,
        {.duration = kCurseBleedTurns, .value = combat.player.MaxHealth() / 100, .charges = 1});
}

void BurnAttacker(CombatController& combat, Enemy& attacker) {
    const Equipment& worn = combat.hero.worn;
    // Each slot that carries the enchantment lays its own burn with its own item as the source, so
    // two such items afflict the attacker twice.
    for (const EquipmentSlots slot : kBurningSlots) {
        const Enchantment* burning = worn.Find(slot, EnchantmentTypes::burn_when_damaged);
        if (!burning) continue;
        const int value = SaturatingMultiply(burning->Level, LevelTimes(combat, 0.5f));
        Afflict(combat, &attacker, BuffType::burn, {.duration = kReactionTurns, .source = worn[slot], .value = value});
    }
}

}  // namespace

void ApplyOnPlayerDodgedEffects(CombatController& combat) {
    GetTalent(combat, TalentNames::blow_from_shadows).Cooldown = 0;
    if (const Talent* cloak = Owned(combat, TalentNames::elemental_cloak))
        BuffHero(combat, combat.random.Pick(combat.buffs.GetResistBuffs()), TermsOf(*cloak, kReactionTurns));
}

void ActivateTrap(CombatController& combat, Enemy& attacker) {
    Player& player = combat.player;
    // The loop does not stop at the first match: all traps that are armed go off on the same
    // attack, in the order of the table.
    for (const Trap& trap : kTraps) {
        const Talent& talent = GetTalent(combat, trap.talent);
        const BuffPtr armed = player.FindBuff(talent);
        if (!armed) continue;
        HitByHero(combat, &attacker,
                  RollAttack(combat, player, PrimaryWithAbilityPower(combat, talent), trap.attribute,
                             {.overrideCritChance = player.CriticalChance()}));
        Afflict(combat, &attacker, trap.leaves,
                {.duration = kReactionTurns, .source = talent, .value = talent.SecondaryValue()});
        // The armed buff is what marks the trap as set. Leaving it on the hero would let the same
        // trap go off again on the next attack.
        BuffController::RemoveBuffFromUnit(player, armed);
    }
}

void ApplyOnPlayerDamagedEffects(CombatController& combat, Enemy& attacker, const Attack& attack, int reflected) {
    combat.listener.OnDamagedTalismans();
    // Has to come before the defensive talents, which may heal: the buffs are judged by the health
    // that the hit left.
    GrantLowHealthBuffs(combat);
    ApplyDefensiveTalents(combat);
    ApplyEliteDebuff(combat, attacker);
    ApplyEnemyOnHitTalents(combat, attacker);
    ApplyMartyrdom(combat);
    ShadowRevengeProc(combat);
    ApplyBleedingCurse(combat);
    if (attack.DamageAttribute == DamageAttributes::Shadow) FightAgainstDarknessProc(combat);
    BurnAttacker(combat, attacker);
    combat.RestoreMana(Truncate(combat.hero.talismans.GetEquippedTalismanValue(TalismanNames::ManaOnDamaged)));
    // Whole tens count, so 37 reflected damage heals 3 and anything below 10 heals 0.
    if (reflected > 0 && combat.hero.worn.Find(EquipmentSlots::Necklace, EnchantmentTypes::thorn_of_blood))
        combat.HealUnit(combat.player, reflected / kReflectedPerHealthPoint);
}

void GiveUpLowHealthBuffs(CombatController& combat) {
    FightState& state = combat.state;
    const auto giveUp = [&](BuffPtr& buff) {
        // The exchange empties the stored handle before the removal starts, which lets a later hit
        // grant the buff again. It also runs when nothing was granted, and then passes on an empty
        // handle.
        BuffController::RemoveBuffFromUnit(combat.player, std::exchange(buff, {}));
    };
    if (!IsBerserk(combat)) giveUp(state.berserkerBuff);
    // The counterpart of the check in GrantLowHealthBuffs. Health at exactly one half ends these
    // buffs and does not grant them.
    if (combat.player.HealthFraction() < kLowHealth) return;
    giveUp(state.vesselBuff);
    giveUp(state.vesselBuff2);
    giveUp(state.lastBreathBuff);
}

}  // namespace ninefold
