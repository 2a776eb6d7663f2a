#pragma once

namespace ninefold {

class CombatController;
class Unit;

// Regeneration, then everything that hurts or heals over time. The unit may die of it.
void OnTurnBegin(CombatController& combat, Unit& unit);

}  // namespace ninefold
