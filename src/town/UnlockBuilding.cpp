/*
 * Runs the buildings that sell items: materials raise a building's level, and gold unlocks single
 * items. One table holds what differs between the buildings, namely the level counter, the cap and
 * the costs, and the building's kind picks the row. The level in turn decides which items are
 * listed, and a click on a listed item selects it for unlocking.
 */
#include "town/UnlockBuilding.h"

#include <fmt/format.h>

#include <algorithm>

#include "state/MainGameController.h"
#include "state/Progress.h"

namespace ninefold {
namespace {

constexpr int kPricedLevels = 5;

struct MaterialCosts {
    ResourceTypes material;
    // Indexed by the level the building has now, so entry 0 pays for the step from level 0 to 1.
    std::array<int, kPricedLevels> fromLevel;
};

struct BuildingRules {
    Counter level;
    int maxLevel;  // of its own upgrades; the town hall may sell further levels
    MaterialCosts first;
    MaterialCosts second;
};

constexpr auto kRules = [] {
    using enum ResourceTypes;
    // The rows must stand in the order of the Buildings enumerators, which index them.
    return EnumArray<Buildings, BuildingRules>{{{
        {&PlayerData::BlacksmithLevel, 2, {Wood, {30, 60, 100, 160, 230}}, {Stone, {40, 80, 120, 200, 280}}},
        {&PlayerData::HuntersTentLevel, 2, {Stone, {10, 20, 40, 60, 100}}, {Wood, {40, 80, 120, 200, 280}}},
        {&PlayerData::MagesGuildLevel, 2, {Stone, {20, 30, 80, 120, 200}}, {Gems, {40, 80, 120, 200, 280}}},
        {&PlayerData::MysticLevel, 1, {Wood, {30, 60, 100, 160, 230}}, {Gems, {40, 80, 120, 200, 280}}},
    }}};
}();

}  // namespace

int UnlockBuilding::Level() const {
    return game_.*kRules[kind_].level;
}

std::string UnlockBuilding::LevelText() const {
    return fmt::format("Level {}", Level());
}

std::string UnlockBuilding::CounterText() const {
    int unlocked = 0;
    int total = 0;
    for (const ItemBase& item : game_.catalogue.itemBases) {
        // Counts the whole family, including items that the building's level does not list yet.
        if (BuildingOf(item) != kind_) continue;
        ++total;
        if (game_.IsItemUnlocked(item)) ++unlocked;
    }
    return fmt::format("{}/{}", unlocked, total);
}

Price UnlockBuilding::UpgradePrice() const {
    // The last price holds for all higher levels. A blacksmith at level 1 asks 60 wood and 80
    // stone; at level 4 and above, 230 and 280.
    const int level = std::min(Level(), kPricedLevels - 1);
    const auto cost = [level](const MaterialCosts& costs) { return Cost{costs.material, costs.fromLevel[level]}; };
    return {cost(kRules[kind_].first), cost(kRules[kind_].second)};
}

bool UnlockBuilding::IsAtCap() const {
    // Not a test for equality, since the level can be raised past this cap elsewhere.
    return Level() >= kRules[kind_].maxLevel;
}

bool UnlockBuilding::CanUpgrade() const {
    return !IsAtCap() && CanAfford(game_, UpgradePrice());
}

void UnlockBuilding::UpgradeBtnClicked() {
    if (!CanUpgrade()) return;
    // Pay before raising the level, or the next level's price would be taken.
    Pay(game_, UpgradePrice());
    ++(game_.*kRules[kind_].level);
    game_.SaveData();
}

std::vector<const ItemBase*> UnlockBuilding::Items() const {
    std::vector<const ItemBase*> items;
    for (const ItemBase& item : game_.catalogue.itemBases) {
        if (BuildingOf(item) == kind_ && item.buildingLevelToUnlock <= Level()) items.push_back(&item);
    }
    std::ranges::stable_sort(items, {}, &ItemBase::Type);
    // The later sort is the main one: items are grouped by weapon type, then by type, and ties
    // keep the catalogue's order because both sorts are stable.
    if (kind_ != Buildings::Mystic) std::ranges::stable_sort(items, {}, &ItemBase::WeapType);
    return items;
}

void UnlockBuilding::ItemBarSlotClicked(int slot) {
    const std::vector<const ItemBase*> items = Items();
    // The slot counts within the list as it is now. The pointer leads into the catalogue, so it
    // outlives this temporary list.
    if (slot >= 0 && slot < std::ssize(items)) selected_ = items[slot];
}

bool UnlockBuilding::IsForSale(const ItemBase& item) const {
    // Items priced above the highest unlock cost are never for sale here, however much gold there
    // is.
    return !game_.IsItemUnlocked(item) && item.UnlockCost <= kHighestUnlockCost;
}

bool UnlockBuilding::CanUnlock() const {
    return selected_ && IsForSale(*selected_) && game_.Gold >= selected_->UnlockCost;
}

void UnlockBuilding::UnlockButtonClicked() {
    if (!CanUnlock()) return;
    game_.UnlockItem(selected_->UnlockCost, selected_->ID);
    CloseItemPanel();
}

}  // namespace ninefold
