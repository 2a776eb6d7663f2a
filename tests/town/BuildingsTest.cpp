/*
 * Plays through the town's buildings, hall, collection and cosmetics by calling the handlers
 * behind their buttons. Each test sets resources and flags directly on the game, clicks, and then
 * looks at the game, the panel or the stored state. Purchases take two steps, as a slot must be
 * selected before the buy button has something to act on.
 */
#include "TownFixture.h"

namespace ninefold {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct Town : TownFixture {
    // The slot number is the value of the enumerator, so the slots must stay in that order.
    void BuyInHall(TownUpgradeNames name) {
        hall.upgrades.UpgradeSlotClicked(static_cast<int>(name));
        hall.upgrades.UpgradeClicked();
    }

    UnlockBuilding& smith = town.buildings[Buildings::Blacksmith];
    TownHall& hall = town.hall;
};

TEST_F(Town, ABuildingListsItsFamilyByLevelAndSellsForGold) {
    using enum ItemType;
    // Four of the five belong to the smith. The bow does not, and the sword appears only at
    // building level 1.
    catalogue.itemBases = {
        {.ID = 0, .Type = Armor, .ArmorType = ArmorTypes::Heavy, .UnlockCost = 999},
        {.ID = 1, .Type = MainHand, .WeapType = WeaponTypes::Polearm},
        {.ID = 2, .Type = Offhand, .OffhandType = OffhandTypes::Shield},
        {.ID = 3, .Type = MainHand, .WeapType = WeaponTypes::Bow},
        {.ID = 4, .Type = MainHand, .WeapType = WeaponTypes::Sword, .buildingLevelToUnlock = 1, .UnlockCost = 998},
    };
    // One flag for each item above, by position. The bow is owned but left out of the smith's
    // count, which therefore reads 2 of 4.
    game.UnlockedItems = {false, true, true, true, false};
    const ItemBase* item = catalogue.itemBases.data();
    EXPECT_THAT(smith.Items(), ElementsAre(item + 1, item + 2, item));
    EXPECT_EQ(smith.CounterText(), "2/4");
    game.BlacksmithLevel = 1;

    // One short of the sword's 998: the purchase fails and the sword stays selected. With 5000 it
    // succeeds, clears the selection and leaves 4002.
    game.Gold = 997;
    smith.ItemBarSlotClicked(0);
    smith.UnlockButtonClicked();
    EXPECT_EQ(smith.SelectedItem(), item + 4);
    game.Gold = 5000;
    smith.UnlockButtonClicked();
    EXPECT_EQ(smith.SelectedItem(), nullptr);
    // None of these clicks may cost anything. The armour at 999 stays unsold although 4002 would
    // cover it, so the final count is 3 of 4.
    for (const int slot : {0, 3, 4}) {  // owned, not for sale, beyond the list
        smith.ItemBarSlotClicked(slot);
        smith.UnlockButtonClicked();
    }
    EXPECT_EQ(Stored().Gold, 4002);
    EXPECT_EQ(smith.CounterText(), "3/4");
}

TEST_F(Town, BuildingsUpgradeUpToTheirCaps) {
    game.Wood = 30;
    game.Stone = 39;
    EXPECT_FALSE(smith.CanUpgrade());
    game.Wood = game.Stone = game.Gems = 1000;
    for (UnlockBuilding& building : town.buildings) {
        // Three clicks are more than any of the four needs to reach its cap, so the surplus ones
        // must neither raise a level nor take resources.
        for (int i = 0; i < 3; ++i) building.UpgradeBtnClicked();
    }
    // Reads the saved state back over the one in memory, so the checks below see what was really
    // stored.
    game.LoadData();
    EXPECT_THAT((std::array{game.BlacksmithLevel, game.HuntersTentLevel, game.MagesGuildLevel, game.MysticLevel}),
                ElementsAre(2, 2, 2, 1));
    EXPECT_THAT((std::array{game.Wood, game.Stone, game.Gems}), ElementsAre(760, 800, 840));
    // The smith still quotes a price at its cap.
    EXPECT_EQ(smith.UpgradePrice(), (Price{{{ResourceTypes::Wood, 100}, {ResourceTypes::Stone, 120}}}));
}

TEST_F(Town, TheHallSeesLevelsBoughtAtTheBuilding) {
    // Prices grow with the level: at level 2 the gems come to 50 + 2 * 25 = 100.
    catalogue.townUpgrades[0] = {.ResourcesToUpgrade = {ResourceTypes::Gems, ResourceTypes::Herbs},
                                 .ResourcesBaseAmounts = {50, 20},
                                 .ResourcesIncreasePerLevel = {25, 10},
                                 .MaxLevel = 3};
    game.Wood = game.Stone = game.Gems = 1000;
    // Selected before the smith gains two levels, so the hall must price the upgrade at the level
    // found when buying. A price kept from the selection would be 50 gems and not 100.
    hall.upgrades.UpgradeSlotClicked(0);
    smith.UpgradeBtnClicked();
    smith.UpgradeBtnClicked();
    hall.upgrades.UpgradeClicked();
    // The level is now 3, the maximum, so this attempt changes nothing and the gems stay at 900.
    BuyInHall(TownUpgradeNames::Blacksmith);
    EXPECT_EQ(Stored().Gems, 900);
    EXPECT_EQ(Stored().BlacksmithLevel, 3);
}

TEST_F(Town, TheMerchantGrowsTheShop) {
    // Tried before the resources are granted, so it must fail.
    BuyInHall(TownUpgradeNames::Merchant);
    EXPECT_EQ(game.ShopLevel, 0);
    game.Wood = game.Stone = game.Gems = 100'000;
    // Item, potion and scroll slots after each of five purchases in a row.
    for (const auto& slots : {std::array{2, 0, 0}, {3, 1, 0}, {4, 1, 1}, {4, 2, 2}, {5, 3, 3}}) {
        BuyInHall(TownUpgradeNames::Merchant);
        EXPECT_EQ((std::array{game.ShopItemSlotsUnlocked, game.ShopPotionsUnlocked, game.ShopScrollsUnlocked}), slots);
    }
}

TEST_F(Town, ABoughtTalentWaitsToBeEnabled) {
    // Talent 13 is reached below as slot 1 of the second page, since a page holds twelve: 12 + 1.
    TalentBase& talent = catalogue.allTalents[TalentTypes::BOW][13];
    // With all three flags cleared the talent is neither given from the start nor owned nor
    // enabled.
    talent.Base = game.TalentsUnlocked[1][13] = game.TalentsEnabled[1][13] = false;
    HallTalents& talents = hall.talents;
    talents.ClassButtonClicked(TalentTypes::BOW);
    talents.pages.Next();
    talents.TalentSlotClicked(1);
    ASSERT_EQ(talents.SelectedTalent(), &talent);
    // The price is 50, so 49 is just too little.
    game.Gold = 49;
    EXPECT_FALSE(talents.CanAct());
    game.Gold = 50;
    talents.UnlockTalentClicked();
    EXPECT_EQ(talents.Action(), TalentActions::enable);
    // The second click only enables what the first one bought, and the gold stays at 0.
    talents.UnlockTalentClicked();
    EXPECT_EQ(talents.Action(), TalentActions::disable);
    EXPECT_TRUE(Stored().TalentsEnabled[1][13]);
    EXPECT_EQ(game.Gold, 0);

    // A talent that belongs to the base set offers no action, even when it is owned.
    talent.Base = true;
    EXPECT_FALSE(talents.CanAct());
}

TEST_F(Town, TheHallsTexts) {
    // The values of all ranks are joined with slashes, and a placeholder without values leaves an
    // empty text.
    EXPECT_EQ(SelectedTalentDesc({.Description = "<value> for <value2>", .PrimaryValues = {1, 2, 3}}), "[1/2/3] for ");
    game.DamageDealt = 1234567;
    EXPECT_EQ(hall.Statistics()[2].value, "1,234,567");

    const Achievement goal{.Description = "Kill <i>", .UnlockValues = {10, 50, 100}, .UnlocksText = "glory"};
    // With one level reached, the next threshold is the one at index 1: 20 of 50 fills 0.4 of the
    // bar.
    game.AchievementsLevelsUnlocked[0] = 1;
    game.AchievementsProgress[0] = 20;
    EXPECT_THAT(hall.RowOf(goal), FieldsAre("Kill 50", "20/50", 0.4f, "glory"));
    // All three thresholds are reached, so the row keeps showing the last one, 100, with a full
    // bar.
    game.AchievementsLevelsUnlocked[0] = 3;
    EXPECT_THAT(hall.RowOf(goal), FieldsAre("Kill 100", "Finished", 1.0f, "glory"));
    game.AchievementsLevelsUnlocked[0] = 0;
    EXPECT_THAT(hall.RowOf({.Description = "Be there <i>"}), FieldsAre("Be there <i>", "Finished", 1.0f, ""))
        << "one without thresholds is done from the start";
}

TEST_F(Town, PagesStopAtTheEndsButTheCollectionTurnsRound) {
    hall.achievementPages.Prev();
    EXPECT_EQ(hall.achievementPages.Label(), "1/4");
    // Nine steps are more than the three left from page 1 of 4, so the last page must hold, with
    // its five entries.
    for (int i = 0; i < 9; ++i) hall.achievementPages.Next();
    EXPECT_EQ(hall.achievementPages.Shown().size(), 5U);

    // One step back from the first page lands on the last, and the step forward returns to the
    // first.
    town.collection.PrevPage();
    EXPECT_EQ(town.collection.Shown().back().TName, TalismanNames::DamageAllIfLessDamage);
    town.collection.NextPage();
    EXPECT_EQ(town.collection.Shown().front().TName, TalismanNames::Damage);
}

TEST_F(Town, CosmeticsAreSavedAtOnceAndNoneCanAlwaysBeChosen) {
    Companions& panel = town.cosmetics;
    const auto choose = [&](int slot) {
        panel.CompanionSlotClicked(slot);
        panel.ChoseBtnCLicked();
    };
    choose(1);  // locked
    EXPECT_EQ(game.SelectedCompanion(), nullptr);
    game.UnlockedCompanions[1] = true;
    choose(1);
    EXPECT_EQ(Stored().CompanionSelected, 1);
    panel.SelectTab(CosmeticModes::Hats);
    choose(3);
    EXPECT_EQ(Stored().HatSelected, 3);
    choose(0);
    EXPECT_EQ(Stored().HatSelected, 0);

    // Opening the panel again drops the hat tab and returns to the companions, with the chosen one
    // selected.
    town.hub.Open(TownPanels::Cosmetics);
    EXPECT_EQ(panel.CurrentMode(), CosmeticModes::Companions);
    EXPECT_EQ(panel.SlotSelected(), 1);
}

}  // namespace
}  // namespace ninefold
