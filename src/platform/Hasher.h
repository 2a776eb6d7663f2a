/*
 * Folds any number of values into one 64-bit key. The overloads reduce their argument to whole
 * numbers, which all pass through the same mixing step, so the order of the values matters.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace ninefold {

// Keys for caches of things drawn. They differ between builds, so they are never stored.
class Hasher {
public:
    template <class... Values>
    static std::uint64_t Of(const Values&... values) {
        Hasher hasher;
        (hasher.Add(values), ...);
        return hasher.hash_;
    }

private:
    template <class Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
    void Add(Whole value) {
        hash_ = (hash_ ^ static_cast<std::uint64_t>(value)) * 0x9e3779b97f4a7c15U;
        // Multiplying carries bits only upwards; this brings high ones back down.
        hash_ ^= hash_ >> 29;
    }
    // Compares bits, not values: 0.0f and -0.0f give different keys.
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(Color color) { Add(std::bit_cast<std::uint32_t>(color)); }
    void Add(Vec2 point) { Add(std::bit_cast<std::uint64_t>(point)); }
    void Add(std::string_view text) { Add(std::hash<std::string_view>{}(text)); }
    void Add(const std::vector<Vec2>& points) {
        for (const Vec2 point : points) Add(point);
    }

    std::uint64_t hash_ = 0xcbf29ce484222325U;
};

}  // namespace ninefold
