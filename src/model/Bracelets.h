#pragma once

#include <string>

#include "model/Talisman.h"

namespace ninefold {

struct Catalogue;

NINEFOLD_ENUM(BraceletNames, Fear, Loneliness, Disgust, Sadness, Melancholy, Annoyance, Anger, Rage);

// The player's talismans, and the bracelet that grows with the items unlocked in the town.
struct Bracelets {
    explicit Bracelets(const Catalogue& catalogue);

    static int GetCurentBraceletLevel(int unlockedItems);
    static std::string GetCurrentBraceletName(int unlockedItems);
    static std::string GetCurentBraceletIcon(int unlockedItems);
    static int GetNextBraceletProgress(int unlockedItems);

    EnumArray<TalismanNames, Talisman> talismans;
};

}  // namespace ninefold
