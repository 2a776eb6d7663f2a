/*
 * Repairs a progress record so that its lists match the catalogue and its numbers lie in range.
 * FitToCatalogue runs the helpers in an order that matters: achievements come after items,
 * companions and levels, because GrantRewards writes into those lists and they must be long enough
 * by then. A first start takes the same path, with the helpers filling lists that are still empty.
 * The CounterOf functions turn an enum value into a pointer to a PlayerData member, so that
 * callers can treat different counters alike.
 */
#include "state/Progress.h"

#include <algorithm>
#include <cmath>

namespace ninefold {
namespace {

constexpr float kFirstVolume = 0.5f;
constexpr int kFirstTalismanLevel = 1;
// Leaves room for further additions below 2,147,483,647, the limit of a 32-bit int.
constexpr int kMaxTalismanProgress = 1'000'000'000;

// All that the merchant's upgrades can add to the shop.
constexpr int kMaxShopItemSlots = 5;
constexpr int kMaxShopConsumableSlots = 3;

void Clamp(int& value, int highest) {
    value = std::clamp(value, 0, highest);
}

void FitCounters(PlayerData& progress, const Catalogue& catalogue) {
    // These counters get a lower bound only.
    for (int* counter : {&progress.Wood, &progress.Stone, &progress.Gems, &progress.Gold, &progress.TownHallLevel,
                         &progress.EnemiesKilled, &progress.GoldCollected, &progress.DamageDealt,
                         &progress.DamageHealed, &progress.GamesPlayed, &progress.HighestDamage}) {
        *counter = std::max(*counter, 0);
    }
    for (const TownUpgrade& upgrade : catalogue.townUpgrades) {
        // CounterOf picks the member, so one loop serves all the upgrades: a stored level of 9
        // with a MaxLevel of 5 becomes 5.
        Clamp(progress.*CounterOf(upgrade.Name), upgrade.MaxLevel);
    }
    Clamp(progress.ShopItemSlotsUnlocked, kMaxShopItemSlots);
    Clamp(progress.ShopPotionsUnlocked, kMaxShopConsumableSlots);
    Clamp(progress.ShopScrollsUnlocked, kMaxShopConsumableSlots);
    // NaN needs its own test: comparisons with it are false, so std::clamp would hand it back
    // unchanged.
    for (float* volume : {&progress.GlobalVolume, &progress.MusicVolume}) {
        *volume = std::isnan(*volume) ? kFirstVolume : std::clamp(*volume, 0.0f, 1.0f);
    }
}

void FitItems(std::vector<bool>& unlocked, const Catalogue& catalogue) {
    // An empty list means that nothing has been stored yet, so the items that cost nothing start
    // unlocked.
    if (unlocked.empty()) {
        for (const ItemBase& item : catalogue.itemBases) unlocked.push_back(item.UnlockCost == 0);
    }
    // A longer array is kept whole: it may come from a later version with more items.
    unlocked.resize(std::max(unlocked.size(), catalogue.itemBases.size()));
}

// An entry that is open from the first start is never locked.
template <class Entry>
void FitBaseFlags(std::vector<bool>& flags, const std::vector<Entry>& entries) {
    // Cuts surplus flags and adds missing ones as false. Stored flags 0, 1 with Base values 1, 0,
    // 0 become 1, 1, 0.
    flags.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) flags[i] = flags[i] || entries[i].Base;
}

void FitTalents(std::vector<std::vector<bool>>& trees, const Catalogue& catalogue) {
    // A tree missing from the record starts as an empty list, which FitBaseFlags then brings to
    // full length.
    trees.resize(EnumCount<TalentTypes>);
    for (const TalentTypes tree : EnumValues<TalentTypes>)
        FitBaseFlags(trees[IndexOf(tree)], catalogue.allTalents[tree]);
}

template <class Entry>
void FitCosmetics(std::vector<bool>& unlocked, int& selected, const std::vector<std::optional<Entry>>& entries) {
    unlocked.resize(entries.size());
    // A gap in the catalogue ends up locked, whatever the record says.
    for (std::size_t i = 0; i < entries.size(); ++i) unlocked[i] = entries[i] && (unlocked[i] || IsFree(*entries[i]));
    // With 5 entries, a stored selection of 7 or -1 becomes 0.
    if (selected < 0 || selected >= std::ssize(entries)) selected = 0;
}

void FitAchievements(PlayerData& progress, const Catalogue& catalogue) {
    progress.AchievementsLevelsUnlocked.resize(catalogue.achievements.size());
    progress.AchievementsProgress.resize(catalogue.achievements.size());
    for (const Achievement& achievement : catalogue.achievements) {
        // The number of thresholds is itself a valid level, the one that means done. With three
        // thresholds, a stored 5 becomes 3.
        const int lastLevel = static_cast<int>(achievement.UnlockValues.size());
        int& level = progress.AchievementsLevelsUnlocked[achievement.ID];
        Clamp(level, lastLevel);
        // Runs again at each load for a completed achievement. Granting only sets flags to true,
        // so repeating it does no harm, and a reward that the record lacks is restored.
        if (level == lastLevel) GrantRewards(progress, achievement);
    }
    for (int& value : progress.AchievementsProgress) value = std::max(value, 0);
}

void FitTalismans(PlayerData& progress) {
    // The fill value applies only to entries added here; a stored level of 0 stays 0.
    progress.TalismanLevels.resize(EnumCount<TalismanNames>, kFirstTalismanLevel);
    progress.TalismanProgresses.resize(EnumCount<TalismanNames>);
    for (int& level : progress.TalismanLevels) Clamp(level, kMaxTalismanLevel);
    for (int& points : progress.TalismanProgresses) Clamp(points, kMaxTalismanProgress);
}

}  // namespace

PlayerData FirstStartProgress() {
    PlayerData progress;
    progress.GlobalVolume = kFirstVolume;
    progress.MusicVolume = kFirstVolume;
    return progress;
}

void FitToCatalogue(PlayerData& progress, const Catalogue& catalogue) {
    FitCounters(progress, catalogue);
    FitItems(progress.UnlockedItems, catalogue);
    FitTalents(progress.TalentsUnlocked, catalogue);
    FitTalents(progress.TalentsEnabled, catalogue);
    FitCosmetics(progress.UnlockedCompanions, progress.CompanionSelected, catalogue.companions);
    FitCosmetics(progress.UnlockedHats, progress.HatSelected, catalogue.hats);
    FitBaseFlags(progress.UnlockedLevels, catalogue.AllLevels);
    FitAchievements(progress, catalogue);
    FitTalismans(progress);
    progress.PrimalItemsDelivered.resize(kPrimalItemCount);
    progress.UsedCodes.clear();
}

void GrantRewards(PlayerData& progress, const Achievement& achievement) {
    if (achievement.UnlocksCompanion) progress.UnlockedCompanions[achievement.UnlocksCompanion->ID] = true;
    if (achievement.UnlocksItem) progress.UnlockedItems[achievement.UnlocksItem->ID] = true;
    if (achievement.UnlocksLevel) progress.UnlockedLevels[achievement.UnlocksLevel->ID] = true;
}

Counter CounterOf(TownUpgradeNames upgrade) {
    // The entries are matched by position, so they must follow the order of TownUpgradeNames. They
    // all have the same type, so the compiler would not notice two that were swapped.
    static constexpr EnumArray<TownUpgradeNames, Counter> kCounters{
        {&PlayerData::BlacksmithLevel, &PlayerData::HuntersTentLevel, &PlayerData::MagesGuildLevel,
         &PlayerData::MysticLevel, &PlayerData::ChoicePotionUnlocked, &PlayerData::ChoiceScrollUnlocked,
         &PlayerData::ShopLevel, &PlayerData::ChoiceTalentUnlocked, &PlayerData::PotionDurationUnlocked}};
    return kCounters[upgrade];
}

Counter CounterOf(ResourceTypes resource) {
    switch (resource) {
        case ResourceTypes::Wood: return &PlayerData::Wood;
        case ResourceTypes::Stone: return &PlayerData::Stone;
        case ResourceTypes::Gems: return &PlayerData::Gems;
        case ResourceTypes::Gold: return &PlayerData::Gold;
        // Callers must test for null before they apply the result to a record.
        default: return nullptr;
    }
}

}  // namespace ninefold
