/*
 * Makes the in-memory files that a playtest starts from. A fresh profile gets none; the other
 * comes from a temporary game over those files, which is raised by town purchases, achievements,
 * talismans and flags and saved last.
 */
#include "playtest/runs/Profiles.h"

#include "playtest/bots/TownShopper.h"
#include "state/Progress.h"
#include "town/TownScene.h"

namespace ninefold {

MemoryFiles FilesOf(Profile profile, const Catalogue& catalogue) {
    MemoryFiles files;
    if (profile == Profile::fresh) return files;

    MainGameController game(catalogue, files);
    const FixedClock wallClock;
    TownScene town(game, wallClock);
    // Ample stock for SpendMaterials; what is left is zeroed below, so that it does not reach the
    // save.
    game.Wood = game.Stone = game.Gems = game.Gold = 1'000'000;
    SpendMaterials(town);
    game.Wood = game.Stone = game.Gems = game.Gold = 0;

    for (const Achievement& achievement : catalogue.achievements) {
        // UnlockValues must not be empty: three values give level 3, with the third as progress.
        game.AchievementsLevelsUnlocked[achievement.ID] = static_cast<int>(achievement.UnlockValues.size());
        game.AchievementsProgress[achievement.ID] = achievement.UnlockValues.back();
        GrantRewards(game, achievement);
    }
    for (Talisman& talisman : game.bracelets.talismans) talisman.Level = kMaxTalismanLevel;
    game.TheThingKilled = true;
    game.PrimalItemsDelivered.assign(kPrimalItemCount, true);
    game.SaveData();
    return files;
}

}  // namespace ninefold
