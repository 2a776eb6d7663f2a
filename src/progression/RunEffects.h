#pragma once

#include <vector>

#include "model/RunEffect.h"
#include "progression/RunContext.h"

namespace ninefold {

// Bestows blessings and curses. The active ones are in HeroState::effects.
class RunEffects {
public:
    explicit RunEffects(const RunContext& run) : run_(run) {}

    // Draws one that is not active yet.
    void ApplyEffectOnThePlayer(EffectTypes type);
    void EnableSpecialEffect(EffectNames name);

    // Blessings, then curses, then special effects.
    std::vector<const RunEffect*> GetActiveEffects() const;

    // One effect of a resumed run, special or not, in saved order. Unknown and repeated names are skipped.
    void RestoreEffect(EffectNames name);

private:
    bool IsFull() const;
    bool ActivateOnce(EffectNames name);
    void Activate(const RunEffect& effect);

    RunContext run_;
};

}  // namespace ninefold
