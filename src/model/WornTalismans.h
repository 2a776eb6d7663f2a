#pragma once

#include <algorithm>
#include <array>

#include "model/Bracelets.h"

namespace ninefold {

inline constexpr int kEquippedTalismanSlots = 10;

// The talismans on the hero's bracelet. An empty slot is null.
class WornTalismans {
public:
    explicit WornTalismans(Bracelets& bracelets) : bracelets_(bracelets) {}

    Talisman& GetTalismanWithName(TalismanNames name) const { return bracelets_.talismans[name]; }

    int GetNumberOfEquippedTalismansOfType(TalismanNames name) const {
        return static_cast<int>(std::ranges::count(EquippedSlots, &GetTalismanWithName(name)));
    }

    // A talisman that does not stack deliberately gives its value worn or not; its readers count it first.
    float GetEquippedTalismanValue(TalismanNames name) const {
        const Talisman& talisman = GetTalismanWithName(name);
        const int copies = talisman.StackValues ? GetNumberOfEquippedTalismansOfType(name) : 1;
        return talisman.CurrentValue() * static_cast<float>(copies);
    }

    std::array<Talisman*, kEquippedTalismanSlots> EquippedSlots{};

private:
    Bracelets& bracelets_;
};

}  // namespace ninefold
