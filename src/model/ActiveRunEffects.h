#pragma once

#include <algorithm>
#include <vector>

#include "model/RunEffect.h"

namespace ninefold {

// The run effects on the hero.
class ActiveRunEffects {
public:
    // In the order in which they came.
    const std::vector<const RunEffect*>& ActiveEffects() const { return effects_; }

    bool IsActive(EffectNames name) const { return active_[name]; }
    // What the rules ask. It deliberately knows only blessings and curses: a special effect counts as inactive.
    bool IsEffectActive(EffectNames name) const { return !IsSpecialEffect(name) && active_[name]; }

    int GetNumberOfactiveCurses() const {
        return static_cast<int>(std::ranges::count(effects_, EffectTypes::Curse, &RunEffect::EffectType));
    }

    void Add(const RunEffect& effect) {
        effects_.push_back(&effect);
        active_[effect.EffectName] = true;
    }

private:
    std::vector<const RunEffect*> effects_;
    EnumArray<EffectNames, bool> active_{};
};

}  // namespace ninefold
