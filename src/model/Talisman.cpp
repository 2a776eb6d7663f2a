/*
 * Derives a talisman's numbers and text from its Level.
 */
#include "model/Talisman.h"

#include <algorithm>

#include "model/Text.h"

namespace ninefold {

// Level 1 needs 50 and level 2 needs 75.
int Talisman::NextLevelProgress() const {
    constexpr int kProgressPerLevel = 25;
    return kProgressPerLevel * (Level + 1);
}

// The table needs an entry for the clamped level, or at() throws.
float Talisman::CurrentValue() const {
    return PerLevelValues.at(std::clamp(Level, 0, kMaxTalismanLevel));
}

std::string Talisman::Description() const {
    return Replaced(DescriptionBase, "<i>", Decimal(CurrentValue()));
}

}  // namespace ninefold
