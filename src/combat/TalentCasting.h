#pragma once

namespace ninefold {

class CombatController;
struct Talent;

// A talent's effect and the steps that follow every cast. The mana has been paid; a repeated cast is free.
void CastTalent(CombatController& combat, const Talent& talent, bool repeated);

void CastTalismanSpell(CombatController& combat, const Talent& talent, int weaponPercent);

}  // namespace ninefold
