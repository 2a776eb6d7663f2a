/*
 * Starts, runs and ends the turns of a fight. StartTurn raises the turn number and launches a
 * coroutine that pauses, then goes on only if its number is still the current one. An enemy's turn
 * acts and hands on by itself, while the hero's, once begun, stays open until BeginNewTurn or Stop
 * is called.
 */
#include "combat/TurnLoop.h"

#include <algorithm>

#include "combat/EnemyTurn.h"
#include "combat/HeroNumbers.h"
#include "combat/TurnStart.h"

namespace ninefold {
namespace {

constexpr Duration kPauseBeforeTurn = 400ms;
constexpr int kRewardLostPerTurn = 10;
constexpr int kExhaustPerTurn = 2;
constexpr int kFirstBeingsResist = 50;

void ApplyFirstBeings(CombatController& combat) {
    const Equipment& worn = combat.hero.worn;
    if (!worn.Find(EquipmentSlots::Armor, EnchantmentTypes::first_beings)) return;
    BuffHero(combat, combat.random.Pick(combat.buffs.GetAllResistBuffs()),
             {.duration = 1, .source = worn.Armor(), .value = kFirstBeingsResist});
}

}  // namespace

float TurnLoop::FatigueLeft() const {
    // Counter 9 of 36 gives 0.75; beyond 36 the result stays at 0.
    return std::max(1 - static_cast<float>(fatigueCounter_) / MaxFatigueCounter, 0.0f);
}

void TurnLoop::StartFight() {
    Stop();
    turn_ = Turn::Player;
    activeUnit_ = &combat_.player;
    heroTurn_ = true;
    RemoveFatigueAndExhaust();
}

void TurnLoop::BeginNewTurn() {
    if (!activeUnit_) return;
    // NextUnit must be worked out before StartTurn runs, because Stop clears activeUnit_ there.
    if (!RollExtraTurn()) return StartTurn(NextUnit());
    AnnounceExtraTurn();
    StartTurn(*activeUnit_);
}

void TurnLoop::PassTurnOn(const Enemy& leaving) {
    // NextUnit counts from the leaver's place, so the leaver must still be in aliveUnits at this
    // point.
    if (activeUnit_ == &leaving) StartTurn(NextUnit());
}

void TurnLoop::PassTurnToHero(const Enemy& leaving) {
    if (activeUnit_ == &leaving) StartTurn(combat_.player);
}

void TurnLoop::Stop() {
    ++turnNumber_;
    activeUnit_ = nullptr;
    heroTurn_ = false;
}

void TurnLoop::RemoveFatigueAndExhaust() {
    fatigueCounter_ = 0;
    BuffController::Consume(combat_.player, BuffType::exhaust);
}

void TurnLoop::StartTurn(Unit& unit) {
    Stop();
    activeUnit_ = &unit;
    if (Enemy* enemy = unit.AsEnemy()) {
        RunEnemyTurn(turnNumber_, *enemy);
    } else {
        RunHeroTurn(turnNumber_);
    }
}

Unit& TurnLoop::NextUnit() const {
    const std::vector<Unit*>& units = combat_.aliveUnits;
    const auto active = static_cast<std::size_t>(std::ranges::find(units, activeUnit_) - units.begin());
    // Wraps round: with three units and index 2 active, (2 + 1) % 3 gives index 0. The list must
    // not be empty.
    return *units[(active + 1) % units.size()];
}

// The hero's stolen time deliberately goes to whichever unit's turn ends next.
bool TurnLoop::RollExtraTurn() {
    const bool rolled = combat_.random.Percent() < activeUnit_->ExtraTurnChance();
    // Consumed even when the roll alone would grant the turn, and it works whether or not
    // ExtraTurnUsed is set.
    const bool stolenTime = BuffController::Consume(combat_.player, BuffType::time_manipulation);
    return stolenTime || (rolled && !activeUnit_->ExtraTurnUsed);
}

void TurnLoop::AnnounceExtraTurn() {
    Unit& unit = *activeUnit_;
    combat_.visuals.CreateCombatText("Extra turn!", unit, CColors::ExtraTurn);
    combat_.logs.AddNewLog(unit.Name + "'s extra turn!");
    unit.ExtraTurnUsed = true;
    // The hero's extra turn brings one more update of the buff timers, which the added turn of
    // stealth makes up for.
    if (const BuffPtr stealth = unit.FindBuff(BuffType::stealth); stealth && unit.IsHero())
        stealth->Duration = SaturatingAdd(stealth->Duration, 1);
}

Routine TurnLoop::RunHeroTurn(int number) {
    co_await combat_.clock.Wait(kPauseBeforeTurn);
    if (number != turnNumber_) co_return;
    const BuffPtr slow = combat_.player.FindBuff(BuffType::slow);
    if (slow && RollMissedTurn(combat_, combat_.player, *slow)) {
        // A missed turn skips BeginHeroTurn, so it brings no mana, cooldown update, damage over
        // time or fatigue.
        BeginNewTurn();
    } else {
        BeginHeroTurn();
    }
}

Routine TurnLoop::RunEnemyTurn(int number, Enemy& enemy) {
    co_await combat_.clock.Wait(kPauseBeforeTurn);
    if (number != turnNumber_) co_return;
    turn_ = Turn::Enemy;
    combat_.logs.LogTurn(enemy);
    OnTurnBegin(combat_, enemy);
    // Damage over time may have ended this turn already, and then the enemy must not act.
    if (number != turnNumber_) co_return;
    ActionQueue(combat_, enemy);
    if (number != turnNumber_) co_return;
    // The next turn waits out its pause first, so this enemy's buff timers are updated before that
    // turn does anything.
    BeginNewTurn();
    BuffController::UpdateBuffTimerOnUnit(enemy);
}

void TurnLoop::BeginHeroTurn() {
    Player& player = combat_.player;
    turn_ = Turn::Player;
    combat_.logs.LogTurn(player);
    combat_.listener.UpdateCooldowns();
    OnTurnBegin(combat_, player);
    // A hero killed by damage over time gets no mana or attacks, and heroTurn_ stays false.
    if (player.Dead) return;
    player.SetCurrentMana(SaturatingAdd(player.CurrentMana(), player.ManaRegen()));
    BuffController::UpdateBuffTimerOnUnit(player);
    combat_.attacksLeft = WeaponSpeedOf(combat_.hero.worn);
    ApplyFirstBeings(combat_);
    AddFatigue();
    combat_.RewardMultiplayer = std::max(combat_.RewardMultiplayer - kRewardLostPerTurn, 0);
    combat_.state.attackInFlight = false;
    heroTurn_ = true;
}

void TurnLoop::AddFatigue() {
    // The first 36 counted turns are free. On the 37th the difference is 1 and the exhaust value
    // 2, on the 38th it is 4. OnTurnBegin has already run, so the exhaustion first hurts on the
    // hero's next turn.
    const int exhaustCounter = ++fatigueCounter_ - MaxFatigueCounter;
    if (exhaustCounter <= 0) return;
    combat_.buffs.ApplyBuffOnUnit(nullptr, &combat_.player, BuffType::exhaust,
                                  {.duration = kLastingBuff, .value = kExhaustPerTurn * exhaustCounter});
}

}  // namespace ninefold
