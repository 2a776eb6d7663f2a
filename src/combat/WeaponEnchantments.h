#pragma once

namespace ninefold {

class CombatController;
class Enemy;

// What the items in the hero's hands do to the target of a weapon attack, before the hit lands.
void ApplyOnAttackItemEffects(CombatController& combat, Enemy& enemy);

}  // namespace ninefold
