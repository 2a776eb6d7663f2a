#pragma once

#include "model/Enum.h"
#include "platform/Routine.h"

namespace ninefold {

class CombatController;
class Enemy;
class Unit;

NINEFOLD_ENUM(Turn, Player, Enemy);

// Passes the turn along the living units. Every turn has a number, and a routine whose turn is over does nothing,
// so whatever ends a turn first is the only thing that ends it.
class TurnLoop {
public:
    static constexpr int MaxFatigueCounter = 36;

    explicit TurnLoop(CombatController& combat) : combat_(combat) {}

    Turn turn() const { return turn_; }
    // Null outside a fight.
    const Unit* activeUnit() const { return activeUnit_; }
    bool IsHeroTurn() const { return heroTurn_; }
    int FatigueCounter() const { return fatigueCounter_; }
    // From 1 down to 0, where exhaustion sets in.
    float FatigueLeft() const;

    // The first turn of a fight deliberately skips everything that starts a turn.
    void StartFight();
    // Ends the running turn, or grants its unit an extra one.
    void BeginNewTurn();
    // For an enemy that is about to leave the fight. Both do nothing unless the turn is its own.
    void PassTurnOn(const Enemy& leaving);
    void PassTurnToHero(const Enemy& leaving);
    void Stop();
    void RemoveFatigueAndExhaust();

private:
    void StartTurn(Unit& unit);
    Unit& NextUnit() const;
    bool RollExtraTurn();
    void AnnounceExtraTurn();
    Routine RunHeroTurn(int number);
    Routine RunEnemyTurn(int number, Enemy& enemy);
    void BeginHeroTurn();
    void AddFatigue();

    CombatController& combat_;
    Turn turn_ = Turn::Player;
    Unit* activeUnit_ = nullptr;
    int turnNumber_ = 0;
    bool heroTurn_ = false;  // begun, and not ended yet
    int fatigueCounter_ = 0;
};

}  // namespace ninefold
