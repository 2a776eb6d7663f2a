/*
 * Carries out a death and its consequences. The hero goes to KillPlayer, a phoenix becomes an egg,
 * and other enemies pass through counting, kill talents, enchantments, the handing on of the turn
 * and removal, which may clear the room. Kill talents can kill again, so these steps may run
 * nested inside one another. That works because Dead is set before anything else, while the enemy
 * stays in aliveUnits until its own removal.
 */
#include "combat/Deaths.h"

#include "combat/DamagePipeline.h"
#include "combat/FightBonuses.h"
#include "combat/FightEnd.h"
#include "combat/HeroNumbers.h"
#include "combat/Procs.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int kMassacreTurns = 3;
constexpr int kFuriousStabbingCut = 3;
constexpr int kMaxMercilessCharges = 10;

// In the order of WeaponTypes.
constexpr std::array kWeaponKills = {AchievementTypes::SwordKills, AchievementTypes::BowKills,
                                     AchievementTypes::StaffKills, AchievementTypes::DaggerKills,
                                     AchievementTypes::PolearmKills};

void CountKill(CombatController& combat, const Enemy& enemy) {
    RunStatistics& run = combat.statistics;
    GameEvents& events = combat.game.events;
    if (enemy.EliteType != EliteTypes::None) {
        run.EliteEnemiesKilled = SaturatingAdd(run.EliteEnemiesKilled, 1);
        events.AchievementIncrement.Emit(AchievementTypes::ElitesKilled, 1);
    }
    run.EnemiesKilled = SaturatingAdd(run.EnemiesKilled, 1);
    // The reported total joins the game's stored count to this run's: 100 stored and 7 in the run
    // give 107. The stored count is not changed here.
    events.AchievementValueUnlock.Emit(AchievementTypes::EnemiesKilled,
                                       SaturatingAdd(combat.game.EnemiesKilled, run.EnemiesKilled));
    // An empty main hand is kept out because kWeaponKills has no entry for None.
    if (const WeaponTypes weapon = combat.hero.worn.MainHandType(); weapon != WeaponTypes::None)
        events.AchievementIncrement.Emit(kWeaponKills[IndexOf(weapon)], 1);
    combat.listener.IncreaseProgressOfEquippedTalismans();
}

// The list is copied because a hit can kill, and RemoveEnemy erases from aliveUnits during the
// walk. Enemies that die along the way remain in the copy, where DamageUnit skips them. Explosions
// can set off more explosions, but the chain ends since each enemy dies once.
void ExplodeCorpse(CombatController& combat, const Enemy& corpse, const Talent& talent) {
    combat.visuals.CreateVisualEffect(Effects::ExplodingCorpses, corpse);
    // Corpses are still listed, and deliberately take a roll for the hit that they ignore.
    for (Unit* enemy : std::vector(combat.aliveUnits)) {
        if (enemy->IsHero()) continue;
        const int damage = ApplyAbilityPowerToDamage(combat, talent.PrimaryValue(), talent.APScalling);
        HitByHero(combat, enemy, RollAttack(combat, combat.player, damage, DamageAttributes::Shadow));
    }
}

void ApplyOnKillTalents(CombatController& combat, const Enemy& enemy) {
    using enum TalentNames;
    if (const Talent* talent = Owned(combat, massacre)) {
        // A strength of 50 and a primary value of 20 give 10 more for three turns.
        const int value = PercentOf(combat.player.Strength.Value(), talent->PrimaryValue());
        BuffHero(combat, BuffType::STR, {.duration = kMassacreTurns, .source = *talent, .value = value});
    }
    if (const Talent* talent = Owned(combat, rapid_fire)) BuffHero(combat, BuffType::extra_turn, TermsOf(*talent));
    if (const Talent* talent = Owned(combat, feast_on_corpses))
        HealHeroVisibly(combat, PrimaryWithAbilityPower(combat, *talent));
    if (const Talent* talent = Owned(combat, exploding_corpses)) ExplodeCorpse(combat, enemy, *talent);
    // The talent's value is a number of separate cuts: 2 means two random draws of 3 turns each,
    // not one of 6.
    for (int i = combat.hero.talents.GetTalentValue(furious_stabbing); i > 0; --i)
        combat.listener.ReduceCooldownOfRandomTalent(kFuriousStabbingCut);
    if (Talent* talent = Owned(combat, merciless_strike); talent && talent->ChargesLeft < kMaxMercilessCharges)
        combat.listener.AddTalentCharge(*talent);
}

void ApplyOnKillEnchantments(CombatController& combat, const Enemy& enemy) {
    Player& player = combat.player;
    if (enemy.EliteType != EliteTypes::None) {
        // The gain is one point of strength for each soulbane held, so a pair gives 2 per elite.
        if (const HeldEnchantments soulbanes = GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::soulbane))
            player.AddPermanentGain(player.Strength, soulbanes.Count());
        combat.listener.UpdateAllStats();
    }
    if (player.HealthPerKill.Value() > 0) combat.HealUnit(player, Truncate(player.HealthPerKill.Value()));
    combat.RestoreMana(Truncate(player.ManaPerKill.Value()));
    if (const HeldEnchantments blades = GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::assassins_blade))
        BuffHero(combat, BuffType::stealth, {.duration = blades.First().Level, .source = combat.hero.worn.MainHand()});
    TakeBackWarGlaiveBonus(combat);
}

// The turn is passed on while the enemy is still listed, and the new target is chosen once it is
// gone. Say the hero faces A and B, and A's explosion kills B: removing B leaves two units, so
// nothing is cleared yet. Removing A then leaves one, and the room is cleared.
void KillEnemyUnit(CombatController& combat, Enemy& enemy) {
    combat.visuals.CreateVisualEffect(Effects::EnemyDeath, enemy);
    CountKill(combat, enemy);
    combat.logs.AddNewLog(enemy.Name + " is dead.");
    ApplyOnKillTalents(combat, enemy);
    ApplyOnKillEnchantments(combat, enemy);
    combat.turns.PassTurnOn(enemy);
    combat.enemies.RemoveEnemy(enemy);
    ApplyFocus(combat);
    // In a chain of kills each corpse stays listed until its own steps are done, so only one of them finds the hero
    // alone.
    if (combat.aliveUnits.size() == 1) ClearRoomAfterLastKill(combat);
    combat.SelectNewEnemy();
}

// Lengthens a showdown that is already running; the sum saturates, so a duration at the limit
// stays there.
void FinalShowdownProc(const Player& player) {
    if (const BuffPtr showdown = player.FindBuff(BuffType::final_showdown))
        showdown->Duration = SaturatingAdd(showdown->Duration, 1);
}

}  // namespace

void KillUnit(CombatController& combat, Unit& unit) {
    if (unit.Dead) return;
    Enemy* enemy = unit.AsEnemy();
    if (!enemy) return combat.KillPlayer(false);

    // Set before the kill effects, which may strike everyone listed, this enemy included. A
    // phoenix takes the other branch and so counts as no kill and sets off no kill talents.
    enemy->Dead = true;
    if (enemy->Base.SpecialName == SpecialNames::Phoenix) {
        combat.enemies.TurnPhoenixIntoEgg(*enemy);
    } else {
        KillEnemyUnit(combat, *enemy);
        FinalShowdownProc(combat.player);
    }
    // RemoveEnemy takes just the pointer off aliveUnits, so the dead enemy's buffs can still be
    // read. This also covers a phoenix that has become an egg.
    if (enemy->HasBuff(BuffType::unstable_affliction)) UAProc(combat, *enemy);
}

}  // namespace ninefold
