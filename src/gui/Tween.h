#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Geometry.h"

// Curves from 0 to 1, for animations that are a function of their age.
namespace ninefold::tween {

// How far `age` has come through a stretch of time.
inline float Progress(float age, float duration, float delay = 0) {
    return std::clamp((age - delay) / duration, 0.0f, 1.0f);
}

inline float In(float t) {
    return t * t;
}
inline float Out(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
// Overshoots, then settles.
inline float Back(float t) {
    return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
}
// Up to 1 and back to 0.
inline float Arc(float t) {
    return std::sin(t * std::numbers::pi_v<float>);
}
// Between -1 and 1, for ever.
inline float Wave(float time, float period) {
    return Arc(2 * time / period);
}

inline float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

}  // namespace ninefold::tween
