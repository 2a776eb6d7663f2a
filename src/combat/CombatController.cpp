/*
 * Holds one fight together and is the entry point for what the player does in it. Attacks, casts,
 * potions and the end of a turn are each checked against the state of the fight, then handed to
 * the code that carries them out. The hero and the enemies share one list, aliveUnits, whose order
 * decides who stands in front and is selected next. Healing and mana also pass through here, so
 * that totals, low-health buffs and floating texts follow.
 */
#include "combat/CombatController.h"

#include <algorithm>

#include "combat/CombatPotions.h"
#include "combat/FightEnd.h"
#include "combat/FightStart.h"
#include "combat/HitReactions.h"
#include "combat/Procs.h"
#include "combat/TalentCasting.h"
#include "combat/WeaponAttack.h"
#include "model/Numbers.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

// Applied before mana burn doubles the cost, so up to 1200 can be paid.
constexpr int kMaxManaCost = 600;

// The list can hold units that are already dead, and it holds the hero, so both are filtered out.
bool IsLivingEnemy(const Unit* unit) {
    return !unit->Dead && !unit->IsHero();
}

int ReducedManaCost(const CombatController& combat, const Talent& talent) {
    int cost = talent.ManaCost();
    if (talent.SpecialType == SpecialTypes::Shot)
        cost -= cost * combat.hero.talents.GetTalentValue(TalentNames::shooting_gloves) / 100;
    return AddPercent(cost, -combat.player.ManaCostReduction.Value());
}

int WithManaBurn(const Player& player, int cost) {
    return player.HasBuff(BuffType::mana_burn) ? SaturatingMultiply(cost, 2) : cost;
}

// Deliberate: the hero must have the whole cost, though no more than the cap is paid.
bool LacksMana(const CombatController& combat, const Talent& talent) {
    return combat.player.CurrentMana() < WithManaBurn(combat.player, ReducedManaCost(combat, talent));
}

}  // namespace

bool SuitsWeapon(const Talent& talent, WeaponTypes weapon) {
    // Only attacking talents are tied to a weapon.
    if (talent.UsageType != UsageTypes::ATTACKING) return true;
    switch (talent.talentType) {
        case TalentTypes::SWORD:
        case TalentTypes::DAGGER:
        case TalentTypes::POLEARM: return weapon != WeaponTypes::Bow && weapon != WeaponTypes::Staff;
        case TalentTypes::BOW: return weapon == WeaponTypes::Bow;
        default: return true;
    }
}

CombatController::CombatController(MainGameController& mainGame, Scheduler& scheduler, HeroState& heroState,
                                   RunStatistics& runStatistics, Levels& levels, CombatListener& combatListener)
    : game(mainGame),
      random(mainGame.random),
      clock(scheduler),
      hero(heroState),
      statistics(runStatistics),
      listener(combatListener),
      player(heroState, aliveUnits),
      buffs(game.catalogue, game.events, random, listener),
      enemies(*this, levels),
      visuals(game.events) {
    aliveUnits.push_back(&player);
}

void CombatController::InitiateNewRoom(RoomTypes roomType) {
    if (!InCombat && !player.Dead) StartFight(*this, roomType);
}

void CombatController::KillPlayer(bool force) {
    EndRun(*this, !force);
}

// Requires a living enemy, so attacks and casts stay closed once the last one has died, even if
// the turn has not passed.
bool CombatController::IsHeroTurnOpen() const {
    return turns.IsHeroTurn() && state.channelledSpells == 0 && FrontEnemy() != nullptr;
}

bool CombatController::CanAttack() const {
    return IsHeroTurnOpen() && attacksLeft > 0 && !state.attackInFlight;
}

void CombatController::PlayerAttackingEnemy() {
    if (CanAttack()) SwingWeapon(*this);
}

void CombatController::EndTurn() {
    if (CanEndTurn()) turns.BeginNewTurn();
}

void CombatController::EnemySelected(const Enemy& enemy) {
    // Looks the enemy up among the units of this fight, which ignores one that is not listed and
    // yields a pointer through which it can be changed.
    const auto found = std::ranges::find(aliveUnits, &enemy);
    if (found != aliveUnits.end()) selectedEnemy = (*found)->AsEnemy();
}

bool CombatController::CanCast(const Talent& talent) const {
    if (!IsHeroTurnOpen() || !CanTalentBeUsedWithCurrentWeapon(talent) || LacksMana(*this, talent)) return false;
    // Reads the selection without a null check. The open turn guarantees a living enemy, but
    // selectedEnemy must have been set by then.
    return talent.talentName != TalentNames::execute || selectedEnemy->HealthFraction() <= kExecuteHealth;
}

bool CombatController::CanTalentBeUsed(const Talent& talent) const {
    // The text appears only when mana is the obstacle, not when the turn or the weapon already
    // rules the talent out.
    if (IsHeroTurnOpen() && CanTalentBeUsedWithCurrentWeapon(talent) && LacksMana(*this, talent))
        visuals.CreateCombatText("Need mana!", player, CColors::NoMana);
    return CanCast(talent);
}

bool CombatController::CanTalentBeUsedWithCurrentWeapon(const Talent& talent) const {
    return SuitsWeapon(talent, hero.worn.MainHandType());
}

int CombatController::GetManaCost(const Talent& talent) const {
    // With mana burn, a reduced cost of 700 is capped at 600 and doubled to 1200, while casting
    // requires 1400. The lower bound keeps a reduction beyond 100 percent from giving mana back.
    return WithManaBurn(player, std::clamp(ReducedManaCost(*this, talent), 0, kMaxManaCost));
}

void CombatController::TalentUsed(Talent& talent) {
    if (!CanCast(talent)) return;
    // Paid before the cast, so the price cannot be changed by what the talent itself does.
    player.SetCurrentMana(player.CurrentMana() - GetManaCost(talent));
    CastTalent(*this, talent, false);
}

void CombatController::CastTalentAtRandom(const Talent& talent, int talentDamage) {
    CastTalismanSpell(*this, talent, talentDamage);
}

int CombatController::CalculateAbilityPowerBonus(const TalentBase& talent) const {
    const auto percent = static_cast<float>(100 + hero.talents.GetTalentValue(TalentNames::master_of_magic));
    // With 50 ability power, a talent value of 20 and a scaling of 0.5, the share is 60 percent,
    // which gives 30.
    return ShareOf(player.AbilityPower(), percent * talent.APScalling);
}

void CombatController::ThrowPotionAtEnemy(const Item& potion) {
    if (CanThrowPotion()) ThrowPotion(*this, potion);
}

void CombatController::PlayerUsedAPotion() {
    ReactToDrink(*this);
}

void CombatController::HealUnit(Unit& unit, int amount, bool showText) {
    if (unit.Dead) return;
    // Healing power of 25 turns 40 into 50. At -150 the sum would be -20, and the floor makes that
    // no healing instead of damage.
    amount = std::max(SaturatingAdd(amount, ShareOf(amount, unit.HealingPower())), 0);
    if (unit.IsHero()) {
        ApplyHarvesterEffect(*this, amount);
        // Counts the full amount, not the change in health.
        game.DamageHealed = SaturatingAdd(game.DamageHealed, amount);
        game.events.AchievementValueUnlock.Emit(AchievementTypes::HealingDone, game.DamageHealed);
    }
    unit.SetCurrentHealth(SaturatingAdd(unit.CurrentHealth(), amount));
    // Must follow the new health, which decides whether those buffs still apply. A heal of 0 gets
    // this far too, but shows no text.
    if (unit.IsHero()) GiveUpLowHealthBuffs(*this);
    if (amount == 0 || !showText) return;
    logs.LogHeal(amount);
    visuals.CreateCombatText('+' + std::to_string(amount), unit, CColors::Heal);
}

void CombatController::RestoreMana(int amount) {
    if (amount <= 0) return;
    player.SetCurrentMana(SaturatingAdd(player.CurrentMana(), amount));
    visuals.CreateCombatText('+' + std::to_string(amount), player, CColors::ManaRegen);
}

std::vector<Enemy*> CombatController::GetEnemies() const {
    std::vector<Enemy*> living;
    // Leaves out the hero, whom the constructor puts in the list. On an empty list the subtraction
    // would wrap round to a huge size.
    living.reserve(aliveUnits.size() - 1);
    for (Unit* unit : aliveUnits) {
        if (IsLivingEnemy(unit)) living.push_back(unit->AsEnemy());
    }
    // A list of its own, so callers can kill enemies or strike out entries while going through it.
    return living;
}

int CombatController::EnemyCount() const {
    return static_cast<int>(std::ranges::count_if(aliveUnits, IsLivingEnemy));
}

Enemy* CombatController::FrontEnemy() const {
    const auto found = std::ranges::find_if(aliveUnits, IsLivingEnemy);
    return found == aliveUnits.end() ? nullptr : (*found)->AsEnemy();
}

void CombatController::SelectNewEnemy() {
    // With nobody left the old selection stays, so it may point at a dead enemy; MarkedEnemy
    // filters that case out.
    if (Enemy* front = FrontEnemy()) selectedEnemy = front;
}

const Enemy* CombatController::MarkedEnemy() const {
    return selectedEnemy && !selectedEnemy->Dead ? selectedEnemy : nullptr;
}

Enemy* CombatController::RandomEnemy() {
    // The check keeps the draw from being made on an empty list.
    return FrontEnemy() ? random.Pick(GetEnemies()) : nullptr;
}

}  // namespace ninefold
