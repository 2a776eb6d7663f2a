/*
 * Spends a town's materials by working the town's own buttons, so each purchase meets the
 * conditions that the screens set. Each helper tries to buy one thing and returns whether it did.
 * SpendMaterials repeats them in a fixed order of preference until all of them find nothing. Many
 * questions asked of the screens concern the slot clicked last, so the click has to come before
 * the question.
 */
#include "playtest/bots/TownShopper.h"

#include <algorithm>

#include "town/TownScene.h"

namespace ninefold {
namespace {

bool BuyUpgrade(TownScene& town) {
    for (UnlockBuilding& building : town.buildings) {
        if (!building.CanUpgrade()) continue;
        building.UpgradeBtnClicked();
        return true;
    }
    HallUpgrades& upgrades = town.hall.upgrades;
    for (int slot = 0; slot < std::ssize(town.game.catalogue.townUpgrades); ++slot) {
        // CanUpgrade and UpgradeClicked take no slot and speak of the selected one, so the slot is
        // clicked first even if nothing is then bought.
        upgrades.UpgradeSlotClicked(slot);
        if (!upgrades.CanUpgrade()) continue;
        upgrades.UpgradeClicked();
        return true;
    }
    return false;
}

bool BuyCheapestItem(TownScene& town) {
    UnlockBuilding* seller = nullptr;
    for (UnlockBuilding& building : town.buildings) {
        const std::vector<const ItemBase*> items = building.Items();
        for (int slot = 0; slot < std::ssize(items); ++slot) {
            if (!building.IsForSale(*items[slot])) continue;
            // The seller's own selection remembers the cheapest item so far. With costs 30, 20 and
            // 20, the second replaces the first and the third is passed over, because a tie keeps
            // the earlier one.
            if (seller && seller->SelectedItem()->UnlockCost <= items[slot]->UnlockCost) continue;
            seller = &building;
            building.ItemBarSlotClicked(slot);
        }
    }
    if (!seller || !seller->CanUnlock()) return false;
    seller->UnlockButtonClicked();
    return true;
}

bool BuyTalent(TownScene& town) {
    HallTalents& talents = town.hall.talents;
    for (const TalentTypes tree : EnumValues<TalentTypes>) {
        if (talents.CanChooseClass(tree)) talents.ClassButtonClicked(tree);
        while (talents.pages.CanPrev()) talents.pages.Prev();
        // The page is searched before CanNext is asked, so the last page is covered too.
        for (;; talents.pages.Next()) {
            for (int slot = 0; slot < std::ssize(talents.pages.Shown()); ++slot) {
                talents.TalentSlotClicked(slot);
                if (talents.Action() != TalentActions::unlock || !talents.CanAct()) continue;
                talents.UnlockTalentClicked();
                talents.UnlockTalentClicked();  // the same button now enables it
                return true;
            }
            if (!talents.pages.CanNext()) break;
        }
    }
    return false;
}

}  // namespace

int SpendMaterials(TownScene& town) {
    int bought = 0;
    while (BuyUpgrade(town) || BuyCheapestItem(town) || BuyTalent(town)) ++bought;
    return bought;
}

bool HasBoughtEverything(const TownScene& town) {
    const Catalogue& catalogue = town.game.catalogue;
    const auto upgraded = [&](const TownUpgrade& upgrade) { return town.hall.upgrades.IsAtMaximum(upgrade); };
    // The first building answers for every item in the catalogue, so the town must have at least
    // one building.
    const auto forSale = [&](const ItemBase& item) { return town.buildings.front().IsForSale(item); };
    const auto learned = [](const std::vector<bool>& tree) { return std::ranges::count(tree, false) == 0; };
    return std::ranges::all_of(catalogue.townUpgrades, upgraded) &&
           std::ranges::none_of(catalogue.itemBases, forSale) &&
           std::ranges::all_of(town.game.TalentsUnlocked, learned);
}

}  // namespace ninefold
