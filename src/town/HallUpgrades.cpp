/*
 * Sells the town hall's upgrades: one click picks an upgrade, another pays for it and raises its
 * counter in the player's data. That counter is the upgrade's level, and both the price and the
 * maximum check follow from it. A raised merchant level also enlarges the shop before the game is
 * saved.
 */
#include "town/HallUpgrades.h"

#include "state/MainGameController.h"
#include "state/Progress.h"

namespace ninefold {
namespace {

struct ShopGrowth {
    int items;
    int potions;
    int scrolls;
};

// What each merchant level adds to the shop, from level 1.
constexpr std::array<ShopGrowth, 5> kShopGrowth{{{2, 0, 0}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}};

// Expects the level to be raised already: level 1 reads entry 0, level 5 the last one, and higher
// levels add nothing.
void GrowShop(PlayerData& progress) {
    if (progress.ShopLevel > std::ssize(kShopGrowth)) return;
    const ShopGrowth growth = kShopGrowth[progress.ShopLevel - 1];
    progress.ShopItemSlotsUnlocked += growth.items;
    progress.ShopPotionsUnlocked += growth.potions;
    progress.ShopScrollsUnlocked += growth.scrolls;
}

}  // namespace

int HallUpgrades::LevelOf(const TownUpgrade& upgrade) const {
    return game_.*CounterOf(upgrade.Name);
}

Price HallUpgrades::PriceOf(const TownUpgrade& upgrade) const {
    // With a base of 50 and 20 per level, level 2 costs 90.
    const auto cost = [&](std::size_t i) {
        return Cost{upgrade.ResourcesToUpgrade[i],
                    upgrade.ResourcesBaseAmounts[i] + LevelOf(upgrade) * upgrade.ResourcesIncreasePerLevel[i]};
    };
    return {cost(0), cost(1)};
}

void HallUpgrades::UpgradeSlotClicked(int slot) {
    const auto& upgrades = game_.catalogue.townUpgrades;
    if (slot >= 0 && slot < std::ssize(upgrades)) current_ = &upgrades[slot];
}

bool HallUpgrades::CanUpgrade() const {
    return current_ && !IsAtMaximum(*current_) && CanAfford(game_, PriceOf(*current_));
}

void HallUpgrades::UpgradeClicked() {
    if (!CanUpgrade()) return;
    // Payment comes before the level rises, since the price depends on the level.
    Pay(game_, PriceOf(*current_));
    ++(game_.*CounterOf(current_->Name));
    if (current_->Name == TownUpgradeNames::Merchant) GrowShop(game_);
    game_.SaveData();
    CloseUpgradePanel();
}

}  // namespace ninefold
