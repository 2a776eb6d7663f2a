/*
 * Holds the lasting progress as plain values and lists them for storage. MainGameController
 * inherits from it, so game code reads and changes these members directly. A new record has empty
 * lists: FitToCatalogue gives them their lengths, and they can be indexed only after that.
 * VisitMembers pairs each member with its stored name for both directions, so a new member must be
 * added there as well.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/DateTime.h"

namespace ninefold {

// Everything that outlives a run: the record in "player.dat".
struct PlayerData {
    static constexpr std::string_view kClassName = "PlayerData";

    int Wood = 0;
    int Stone = 0;
    int Gems = 0;
    int Gold = 0;

    // May be longer than the catalogue's item list, because FitItems never shortens it.
    std::vector<bool> UnlockedItems;  // by item ID

    int BlacksmithLevel = 0;
    int HuntersTentLevel = 0;
    int MagesGuildLevel = 0;
    int TownHallLevel = 0;
    int MysticLevel = 0;
    int ShopLevel = 0;

    // FitToCatalogue keeps this between 0 and 5, and the potion and scroll counts below between 0
    // and 3.
    int ShopItemSlotsUnlocked = 0;
    int ShopPotionsUnlocked = 0;
    int ShopScrollsUnlocked = 0;
    int ChoiceTalentUnlocked = 0;
    int ChoicePotionUnlocked = 0;
    int ChoiceScrollUnlocked = 0;
    int PotionDurationUnlocked = 0;

    int EnemiesKilled = 0;
    int GoldCollected = 0;
    int DamageDealt = 0;
    int DamageHealed = 0;
    int GamesPlayed = 0;
    int GamesWon = 0;
    int HighestDamage = 0;

    std::vector<std::vector<bool>> TalentsUnlocked;  // by tree, then by place in the tree
    // Has the same shape and indexes as TalentsUnlocked.
    std::vector<std::vector<bool>> TalentsEnabled;
    // Both lists go by achievement ID. A level runs from 0 to the number of the achievement's
    // thresholds, and that highest value means done.
    std::vector<int> AchievementsLevelsUnlocked;
    std::vector<int> AchievementsProgress;

    // An index into the catalogue's companions. The entry there may be empty, and
    // SelectedCompanion then returns null.
    int CompanionSelected = 0;
    std::vector<bool> UnlockedCompanions;
    std::vector<bool> UnlockedLevels;
    int HatSelected = 0;  // 0 is no hat
    std::vector<bool> UnlockedHats;

    // FitToCatalogue empties this list, so the stored entries do not come back with a load.
    std::vector<std::string> UsedCodes;
    // The default is zero ticks, the start of the year 1, which lies before the stamp of any
    // present-day run.
    DateTime LastDailyRun;
    bool ADSRemoved = false;
    // From 0 to 1. Zero is a valid, silent volume that fitting leaves alone, so FirstStartProgress
    // has to set both volumes itself.
    float GlobalVolume = 0;
    float MusicVolume = 0;
    bool Notch = false;

    // SaveData overwrites both talisman lists from the bracelets, so a change made only here is
    // lost at the next save.
    std::vector<int> TalismanLevels;
    std::vector<int> TalismanProgresses;
    bool TheThingKilled = false;             // the final level has been completed once
    std::vector<bool> PrimalItemsDelivered;  // main hand, armour, off hand, ring, necklace

    bool operator==(const PlayerData&) const = default;

    // The stored names and their order, for reading and writing alike.
    static void VisitMembers(auto& data, auto& visit) {
        // The first four stored names differ from the member names. The strings are what existing
        // files contain, so they must stay even if a member is renamed.
        visit("WoodAmount", data.Wood);
        visit("StoneAmount", data.Stone);
        visit("GemsAmount", data.Gems);
        visit("GoldAmount", data.Gold);
        visit("UnlockedItems", data.UnlockedItems);
        visit("BlacksmithLevel", data.BlacksmithLevel);
        visit("HuntersTentLevel", data.HuntersTentLevel);
        visit("MagesGuildLevel", data.MagesGuildLevel);
        visit("TownHallLevel", data.TownHallLevel);
        visit("MysticLevel", data.MysticLevel);
        visit("ShopLevel", data.ShopLevel);
        visit("ShopItemSlotsUnlocked", data.ShopItemSlotsUnlocked);
        visit("ShopPotionsUnlocked", data.ShopPotionsUnlocked);
        visit("ShopScrollsUnlocked", data.ShopScrollsUnlocked);
        visit("ChoiceTalentUnlocked", data.ChoiceTalentUnlocked);
        visit("ChoicePotionUnlocked", data.ChoicePotionUnlocked);
        visit("ChoiceScrollUnlocked", data.ChoiceScrollUnlocked);
        visit("PotionDurationUnlocked", data.PotionDurationUnlocked);
        visit("EnemiesKilled", data.EnemiesKilled);
        visit("GoldCollected", data.GoldCollected);
        visit("DamageDealt", data.DamageDealt);
        visit("DamageHealed", data.DamageHealed);
        visit("GamesPlayed", data.GamesPlayed);
        visit("GamesWon", data.GamesWon);
        visit("HighestDamage", data.HighestDamage);
        visit("TalentsUnlocked", data.TalentsUnlocked);
        visit("TalentsEnabled", data.TalentsEnabled);
        visit("AchievementsLevelsUnlocked", data.AchievementsLevelsUnlocked);
        visit("AchievementsProgress", data.AchievementsProgress);
        visit("CompanionSelected", data.CompanionSelected);
        visit("UnlockedCompanions", data.UnlockedCompanions);
        visit("UnlockedLevels", data.UnlockedLevels);
        visit("HatSelected", data.HatSelected);
        visit("UnlockedHats", data.UnlockedHats);
        visit("UsedCodes", data.UsedCodes);
        visit("LastDailyRun", data.LastDailyRun);
        visit("ADSRemoved", data.ADSRemoved);
        visit("GlobalVolume", data.GlobalVolume);
        visit("MusicVolume", data.MusicVolume);
        visit("Notch", data.Notch);
        visit("TalismanLevels", data.TalismanLevels);
        visit("TalismanProgresses", data.TalismanProgresses);
        visit("TheThingKilled", data.TheThingKilled);
        visit("PrimalItemsDelivered", data.PrimalItemsDelivered);
    }
};

}  // namespace ninefold
