#include "town/UnlockBuilding.h"

#include <fmt/format.h>

#include <algorithm>

#include "state/MainGameController.h"
#include "state/Progress.h"

namespace ninefold {
namespace {

constexpr int kHighestUnlockCost = 998;

struct BuildingRules {
    Counter level;
    int maxLevel;                 // of its own upgrades; the town hall sells further levels
    std::array<Price, 2> prices;  // from level 0 and from level 1
};

constexpr auto kRules = [] {
    using enum ResourceTypes;
    const auto price = [](Cost first, Cost second) { return Price{first, second}; };
    return EnumArray<Buildings, BuildingRules>{{{
        {&PlayerData::BlacksmithLevel, 2, {price({Wood, 30}, {Stone, 40}), price({Wood, 60}, {Stone, 80})}},
        {&PlayerData::HuntersTentLevel, 2, {price({Stone, 10}, {Wood, 40}), price({Stone, 20}, {Wood, 80})}},
        {&PlayerData::MagesGuildLevel, 2, {price({Stone, 20}, {Gems, 40}), price({Stone, 30}, {Gems, 80})}},
        {&PlayerData::MysticLevel, 1, {price({Wood, 30}, {Gems, 40})}},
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
        if (BuildingOf(item) != kind_) continue;
        ++total;
        if (game_.IsItemUnlocked(item)) ++unlocked;
    }
    return fmt::format("{}/{}", unlocked, total);
}

std::optional<Price> UnlockBuilding::UpgradePrice() const {
    if (Level() >= kRules[kind_].maxLevel) return std::nullopt;
    return kRules[kind_].prices[Level()];
}

bool UnlockBuilding::ListsWholeFamily() const {
    return Level() >= HighestLevelNeeded(kind_, game_.catalogue.itemBases);
}

bool UnlockBuilding::CanUpgrade() const {
    const std::optional<Price> price = UpgradePrice();
    return price && CanAfford(game_, *price);
}

void UnlockBuilding::UpgradeBtnClicked() {
    if (!CanUpgrade()) return;
    Pay(game_, *UpgradePrice());
    ++(game_.*kRules[kind_].level);
    game_.SaveData();
}

std::vector<const ItemBase*> UnlockBuilding::Items() const {
    std::vector<const ItemBase*> items;
    for (const ItemBase& item : game_.catalogue.itemBases) {
        if (BuildingOf(item) == kind_ && item.buildingLevelToUnlock <= Level()) items.push_back(&item);
    }
    std::ranges::stable_sort(items, {}, &ItemBase::Type);
    if (kind_ != Buildings::Mystic) std::ranges::stable_sort(items, {}, &ItemBase::WeapType);
    return items;
}

void UnlockBuilding::ItemBarSlotClicked(int slot) {
    const std::vector<const ItemBase*> items = Items();
    if (slot >= 0 && slot < std::ssize(items)) selected_ = items[slot];
}

bool UnlockBuilding::IsForSale(const ItemBase& item) const {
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
