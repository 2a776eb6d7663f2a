#pragma once

#include "combat/Buff.h"

namespace ninefold {

class CombatController;

// Puts a saved buff back on the hero. A save holds no sources, so a buff that
// only its talent's rule springs or ends is tied to that talent again.
void RestoreHeroBuff(CombatController& combat, BuffType type, BuffTerms terms);

}  // namespace ninefold
