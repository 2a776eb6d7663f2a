#pragma once

#include "model/Talent.h"

namespace ninefold {

class Enemy;
class RunScene;

// What a decent player makes of a fight. The hero has the turn.

// The enemy that does the most harm for the health it has left.
const Enemy& ChooseTarget(const RunScene& scene);
// The slot of the talent to cast now, or -1.
int ChooseCast(const RunScene& scene);
bool NeedsHealingPotion(const RunScene& scene);

struct PotionUse {
    int slot = -1;
    bool thrown = false;
};
PotionUse ChoosePotion(const RunScene& scene);

// How much the hero would gain by a talent on offer; about 1 for an ordinary one.
float TalentAppeal(const RunScene& scene, const Talent& talent);

}  // namespace ninefold
