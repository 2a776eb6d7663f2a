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

    // The effects of a resumed run, as saved: its blessings come back first, then its curses. Special effects are
    // skipped, since the worn items bring them back, and so are repeated names. A restore does not heed the cap.
    void RestoreEffects(const std::vector<EffectNames>& saved);

private:
    bool IsFull() const;
    bool ActivateOnce(EffectNames name);
    void Activate(const RunEffect& effect);

    RunContext run_;
};

}  // namespace ninefold
