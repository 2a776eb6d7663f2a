/*
 * Checks the catalogue's achievements, cosmetics and town upgrades against rules that tie the
 * records to one another. Each public function receives the catalogue and a Subject, and asks that
 * Subject, or a narrower one from Entry, to require what must hold. Achievements are checked one
 * by one first, and then against the items, levels and companions they unlock. Town upgrades are
 * compared with the items that need them, so a change to an item's level can make an upgrade fail
 * here.
 */
#include "content_check/Checks.h"
#include "model/Buildings.h"

namespace ninefold {
namespace {

// The message in CheckAchievement spells this number out, so the two change together.
constexpr std::size_t kStars = 3;

// Beyond these a level has no cost row, no shop row or no slot to show its choice in.
constexpr EnumArray<TownUpgradeNames, int> kHighestUpgradeLevel{{4, 4, 4, 4, 2, 2, 5, 2, 99}};

// The level from which a building lists its whole family.
int HighestLevelNeeded(Buildings building, const std::vector<ItemBase>& items) {
    // Stays 0 for a building that no item belongs to.
    int level = 0;
    for (const ItemBase& item : items) {
        if (BuildingOf(item) == building) level = std::max(level, item.buildingLevelToUnlock);
    }
    return level;
}

void CheckAchievement(const Achievement& achievement, const Subject& it) {
    const std::vector<int>& steps = achievement.UnlockValues;
    it.RequireTexts({achievement.Name, achievement.Description, achievement.Sprite});
    // The search finds the first step that is not below its successor, so 5, 10, 20 passes and 5,
    // 10, 10 does not. As the steps rise strictly, testing the first for being positive covers the
    // rest.
    it.Require(!steps.empty() && steps.size() <= kStars && steps[0] > 0 &&
                   std::ranges::adjacent_find(steps, std::greater_equal{}) == steps.end(),
               "needs one to three rising thresholds");
    if (achievement.Type == AchievementTypes::DeliverPrimal)
        it.Require(AllWithin(steps, 1, 5), "there are five primal items");
    if (achievement.Type == AchievementTypes::Curses) it.Require(AllWithin(steps, 1, 12), "there are twelve curses");
    if (achievement.Type == AchievementTypes::KillBeast)
        it.Require(AllWithin(steps, 1, 1), "its progress never passes 1");
}

void CheckEverythingCanBeEarned(const Catalogue& catalogue, const Subject& achievements) {
    // Exactly one way to get a prize must exist. If it opens by itself and is also a reward, both
    // sides are true and the first message applies; if neither holds, the second does. The prize
    // is taken by reference because its address in the catalogue is what the rewards are searched
    // for.
    const auto require = [&](const auto& prize, bool opensOtherwise, auto reward) {
        achievements.Entry(prize.Name)
            .Require(opensOtherwise != Holds(catalogue.achievements, &prize, reward),
                     opensOtherwise ? "is a reward that needs no earning" : "nothing unlocks it");
    };
    for (const ItemBase& item : catalogue.itemBases)
        require(item, item.UnlockCost <= kHighestUnlockCost, &Achievement::UnlocksItem);
    for (const Level& level : catalogue.AllLevels) require(level, level.Base, &Achievement::UnlocksLevel);
    for (const auto& companion : catalogue.companions) {
        if (companion) require(*companion, IsFree(*companion), &Achievement::UnlocksCompanion);
    }
}

template <class Record, class E>
void CheckCosmeticList(const std::vector<std::optional<Record>>& list, E Record::*key, std::string Record::*sprite,
                       const Subject& it) {
    // The position in the list matters here, so this comes before the null entries are dropped.
    it.Require(!list.empty() && !list[0], "entry 0 must be null: it means none");
    std::vector<Record> present;
    for (const auto& entry : list) {
        if (entry) present.push_back(*entry);
    }
    // The key member tells the records apart, which lets one template serve both companions and
    // hats.
    it.RequireOneOfEach(present, key);
    for (const Record& record : present) it.Entry(record.*key).RequireTexts({record.Name, record.*sprite});
}

}  // namespace

void CheckAchievements(const Catalogue& catalogue, const Subject& achievements) {
    achievements.RequireOneOfEach(catalogue.achievements, &Achievement::Type);
    for (const Achievement& achievement : catalogue.achievements)
        CheckAchievement(achievement, achievements.Entry(achievement.Type));
    CheckEverythingCanBeEarned(catalogue, achievements);
}

void CheckCosmetics(const Catalogue& catalogue, const Subject& cosmetics) {
    CheckCosmeticList(catalogue.companions, &Companion::Type, &Companion::Object, cosmetics.Entry("companions"));
    CheckCosmeticList(catalogue.hats, &Hat::CosmeticName, &Hat::sprite, cosmetics.Entry("hats"));
}

void CheckTownUpgrades(const Catalogue& catalogue, const Subject& upgrades) {
    upgrades.RequireOneOfEach(catalogue.townUpgrades, &TownUpgrade::Name);
    for (const TownUpgrade& upgrade : catalogue.townUpgrades) {
        using enum ResourceTypes;
        const Subject it = upgrades.Entry(upgrade.Name);
        const auto [first, second] = upgrade.ResourcesToUpgrade;
        it.RequireTexts({upgrade.UpgradeText, upgrade.Icon});
        it.Require(upgrade.MaxLevel >= 1 && upgrade.MaxLevel <= kHighestUpgradeLevel[upgrade.Name],
                   "MaxLevel is out of range");
        // The order of the two does not matter, but the same resource twice is refused.
        it.Require(first != second && IsOneOf(first, {Wood, Stone, Gems}) && IsOneOf(second, {Wood, Stone, Gems}),
                   "must cost two of wood, stone and gems");
        // Upgrades and buildings are matched by number. An upgrade whose number is no building
        // skips the comparison with the items.
        if (const auto building = EnumFromNumber<Buildings>(IndexOf(upgrade.Name))) {
            const int needed = HighestLevelNeeded(*building, catalogue.itemBases);
            // Together these two demand equality. If the items go up to level 4, a MaxLevel of 3
            // fails here and one of 5 fails the next line.
            it.Require(upgrade.MaxLevel >= needed, "an item needs a level that cannot be built");
            it.Require(upgrade.MaxLevel <= needed, "the last level lists no new item");
        }
    }
}

}  // namespace ninefold
