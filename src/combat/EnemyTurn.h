#pragma once

namespace ninefold {

struct Buff;
class CombatController;
class Enemy;
class Unit;

// What an enemy does with its turn, unless it misses it: the talents that are due, then its attack.
void ActionQueue(CombatController& combat, Enemy& enemy);

// Draws against a slow buff, and says so when the turn is lost.
bool RollMissedTurn(CombatController& combat, const Unit& unit, const Buff& slow);

// A slow is a mild one whatever the level.
void PutRandomDebuffOnHero(CombatController& combat, Enemy* caster, int level, int duration);

}  // namespace ninefold
