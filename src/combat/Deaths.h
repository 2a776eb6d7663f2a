#pragma once

namespace ninefold {

class CombatController;
class Unit;

// For a unit whose health has run out. It dies once, however often this is called.
void KillUnit(CombatController& combat, Unit& unit);

}  // namespace ninefold
