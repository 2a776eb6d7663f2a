#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ninefold {

// Late-game builds really do reach the ends of int, so the rules' arithmetic saturates.

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

// Toward zero; not-a-number gives 0.
constexpr int Truncate(float value) {
    constexpr float kBeyondInt = 2147483648.0f;
    if (value >= kBeyondInt) return std::numeric_limits<int>::max();
    if (value > -kBeyondInt) return static_cast<int>(value);
    return value < 0 ? std::numeric_limits<int>::min() : 0;
}

// amount x percent / 100 in single precision, truncated.
constexpr int PercentOf(auto amount, auto percent) {
    return Truncate(static_cast<float>(amount) * static_cast<float>(percent) / 100.0f);
}

// percent / 100 x amount, which can round the other way.
constexpr int ShareOf(auto amount, auto percent) {
    return Truncate(static_cast<float>(percent) / 100.0f * static_cast<float>(amount));
}

constexpr int AddPercent(int amount, auto percent) {
    return SaturatingAdd(amount, PercentOf(amount, percent));
}

}  // namespace ninefold
