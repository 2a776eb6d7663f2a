#pragma once

#include <span>

#include "platform/Random.h"

namespace ninefold {

// Draws 0..99 and gives the first index whose running sum of percentages is at least the draw, or one past the end.
// "At least" is deliberate: it gives the first entry one chance in a hundred more than it says.
inline int GetRouletteValues(Random& random, std::span<const int> chances) {
    const int draw = random.Percent();
    int index = 0;
    int sum = 0;
    for (const int chance : chances) {
        sum += chance;
        if (sum >= draw) break;
        ++index;
    }
    return index;
}

}  // namespace ninefold
