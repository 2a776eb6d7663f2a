#pragma once

#include "gui/Tween.h"

namespace ninefold {

// A jolt that dies away: `const auto shaken = gui.Moved(shake.Offset());`.
class ScreenShake {
public:
    // A weaker jolt does not cut a stronger one short.
    void Start(float strength, float seconds) {
        if (strength < Strength()) return;
        strength_ = strength;
        duration_ = left_ = seconds;
    }
    void Update(float seconds) { left_ = std::max(0.0f, left_ - seconds); }

    bool Active() const { return left_ > 0; }
    Vec2 Offset() const { return Vec2{tween::Wave(left_, 0.071f), tween::Wave(left_, 0.093f)} * Strength(); }

private:
    float Strength() const { return Active() ? strength_ * left_ / duration_ : 0; }

    float strength_ = 0;
    float duration_ = 0;
    float left_ = 0;
};

}  // namespace ninefold
