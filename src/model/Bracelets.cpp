/*
 * Fills the player's talismans from the catalogue, and derives the bracelet's level, name, icon
 * and next goal from the number of unlocked items alone.
 */
#include "model/Bracelets.h"

#include <algorithm>

#include "model/Catalogue.h"

namespace ninefold {
namespace {

constexpr int kItemsPerBraceletLevel = 25;

std::string LevelName(int unlockedItems) {
    // The level has no upper limit but the names do: from 175 items, level 7, the name stays Rage.
    const int level = std::min<int>(Bracelets::GetCurentBraceletLevel(unlockedItems), EnumCount<BraceletNames> - 1);
    return std::string(NameOf(static_cast<BraceletNames>(level)));
}

}  // namespace

Bracelets::Bracelets(const Catalogue& catalogue) {
    for (const TalismanBase& base : catalogue.talismans) talismans[base.TName] = Talisman{base};
}

int Bracelets::GetCurentBraceletLevel(int unlockedItems) {
    return unlockedItems / kItemsPerBraceletLevel;
}

std::string Bracelets::GetCurrentBraceletName(int unlockedItems) {
    return "bracelet of " + LevelName(unlockedItems);
}

std::string Bracelets::GetCurentBraceletIcon(int unlockedItems) {
    return "bracelets/" + LevelName(unlockedItems);
}

int Bracelets::GetNextBraceletProgress(int unlockedItems) {
    // This is a total, not what is still missing: 30 items are level 1, so it gives 50.
    return (GetCurentBraceletLevel(unlockedItems) + 1) * kItemsPerBraceletLevel;
}

}  // namespace ninefold
