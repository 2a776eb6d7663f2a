/*
 * Plays through the kinds of room in a run: fights and their rewards, secrets, shrines, the shop,
 * crafting, the forge, the roulette wheel and the exchange. A test usually gives resources, enters
 * a single-room map, drives the room's panel and then checks the purse, the bag and the worn
 * items. Much of it concerns what is paid and when: a refused or cancelled action must cost
 * nothing.
 */
#include "model/Consumables.h"
#include "run/RunRig.h"

namespace ninefold {
namespace {

using enum ResourceTypes;
using Rooms = RunRig;

TEST_F(Rooms, AFightHoldsTheMapUntilItIsWonAndThenRevealsItsNeighbours) {
    const Cell start = run->map.Map().Rooms()[0].Position;
    const Cell next = run->map.Map().Rooms()[1].Position;
    // The neighbour stays closed until the first room is cleared and its rewards are put away.
    EXPECT_FALSE(run->rooms.CanEnter(next));
    EXPECT_TRUE(run->ui.ShowsTapHint());

    run->rooms.RoomClicked(start);
    EXPECT_EQ(run->ui.Tab(), RunTabs::Skills);
    EXPECT_FALSE(run->rooms.CanEnter(start));

    WinFight();
    EXPECT_FALSE(run->rooms.CanEnter(next)) << "under the rewards panel";
    TakeEverything();
    EXPECT_TRUE(run->rooms.CanEnter(next));
    // A cleared room cannot be entered again.
    EXPECT_FALSE(run->rooms.CanEnter(start));
    EXPECT_EQ(run->ui.Tab(), RunTabs::Map);
}

TEST_F(Rooms, AFightsRewardsReplaceTheItemPanelAndWaitUnderALevelUp) {
    // Fills slot 0, so that the click during the fight has an item to show.
    run->inventory.AddItemToInventory(Ring());
    Enter(RoomTypes::Elite);
    run->itemPanel.SlotClicked(0);
    run->comparePanel.Open();
    // The level-up is earned before the victory, and its panel must end up above the rewards.
    run->skills.AddXP(catalogue.levelProgMax);
    WinFight();
    ASSERT_EQ(run->panels.Panels(), (std::vector{RunPanels::Rewards, RunPanels::LevelUp}));

    while (run->levelUp.CanConfirm()) run->levelUp.Confirm();
    run->rewards.CloseRewardsScreen();
    run->rewards.RewardItemClicked();
    // Compares addresses: the panel shows the prize itself and not a copy.
    EXPECT_EQ(&run->itemPanel.ShownItem(), run->rewards.ShownPrize()->item.get());
}

TEST_F(Rooms, ADeathClosesEveryPanelAndLetsNoLateRewardOrLevelUpOpen) {
    Enter(RoomTypes::Normal);
    run->itemPanel.SlotClicked(SlotId(EquipmentSlots::Armor));
    run->combat.KillPlayer(false);
    // The rewards and the experience arrive after the death, and letting the clock run dry gives
    // any delayed panel its chance to open.
    run->rewards.CreateRewards(RoomTypes::Elite);
    run->skills.AddXP(catalogue.levelProgMax);
    run->clock.RunUntilIdle();
    EXPECT_EQ(run->panels.Panels(), (std::vector{RunPanels::Ending, RunPanels::GameOver}));
}

TEST_F(Rooms, ASecretPaysOnceAndIsGoneWithTheNextRoom) {
    while (!run->rooms.CurrentSecret()) Clear(RoomTypes::Normal);
    const int coins = run->inventory.Purse().coins;
    run->rooms.SecretClicked();
    TakeEverything();
    // The second click finds nothing left to pay, and the secret is counted once.
    run->rooms.SecretClicked();
    EXPECT_GT(run->inventory.Purse().coins, coins);
    EXPECT_EQ(run->statistics.TotalSecretsDiscovered, 1);

    while (!run->rooms.CurrentSecret()) Clear(RoomTypes::Normal);
    // This secret is left unclaimed, and entering another room drops it.
    Enter(RoomTypes::Chest);
    EXPECT_FALSE(run->rooms.CurrentSecret());
}

TEST_F(Rooms, AShrineWaitsUntilOnePrayerWhichAlsoCurses) {
    Enter(RoomTypes::Shrine);
    // Closing without a prayer leaves the shrine usable, which is why the room can be clicked
    // again below.
    run->shrines.CloseShrinePanel();
    // Puts a healing shrine in place of the one Enter created, so that the outcome is known.
    run->shrines.LoadShrinesForRooms({Shrine{.Type = ShrineTypes::Healing}});
    run->hero.worn.Armor()->SpecialType = SpecialItemTypes::Cursed;
    run->combat.player.SetCurrentHealth(1);

    run->rooms.RoomClicked({});
    run->shrines.PrayAtShrine();
    // The second prayer has no effect. The first one heals at least 30, from 1 to 31 or more,
    // turns the cursed armour ancient and brings a curse, and the count of curses stays at 1.
    run->shrines.PrayAtShrine();
    run->shrines.CloseShrinePanel();
    EXPECT_GE(run->combat.player.CurrentHealth(), 31);
    EXPECT_EQ(run->hero.worn.Armor()->SpecialType, SpecialItemTypes::Ancient);
    EXPECT_EQ(run->hero.effects.GetNumberOfactiveCurses(), 1);
    EXPECT_FALSE(run->rooms.CanEnter({}));
}

TEST_F(Rooms, ShopPricesAndLocks) {
    const Shop& shop = run->shop;
    EXPECT_EQ(shop.CalculateItemPrice(*Ring({{}, {}}), false), 100);
    // The flag asks for the selling price: the same ring costs 100 to buy and brings 16.
    EXPECT_EQ(shop.CalculateItemPrice(*Ring({{}, {}}), true), 16);
    EXPECT_EQ(shop.CalculateItemPrice(*Ring({}, ItemTiers::X), false), 801);
    EXPECT_EQ(shop.CalculateItemPrice(*CreatePotion(PotionTypes::ice, 4, 1), false), 53);
    EXPECT_EQ(shop.CalculateItemPrice(*CreateEnchantScroll(EnchantmentTypes::mana, 5, game.random), false), 105);

    game.ShopPotionsUnlocked = 1;
    std::string open;
    // One character for each slot, o for open. Read in fives, the rows are ooooo, -----, ooo--,
    // oo--- and ooooo.
    for (int slot = 0; slot < kShopSlots; ++slot) open += shop.IsLocked(slot) ? '-' : 'o';
    EXPECT_EQ(open, "ooooo-----ooo--oo---ooooo");
}

TEST_F(Rooms, TheShopSellsAMysteryOnceAndBuysOneOfAStack) {
    Give(Coins, 1000);
    Enter(RoomTypes::Shop);
    const ItemPtr mystery = run->shop.ItemsInSlots()[kFirstMysterySlot];
    const int price = run->shop.CalculateItemPrice(*mystery, false);
    ASSERT_TRUE(mystery->MysteryItem);
    // The second try must neither charge again nor hand out another item, so one price is missing
    // from the 1000. Buying also reveals what the mystery is.
    for (int tries = 0; tries < 2; ++tries) {
        run->shop.SlotClicked(kFirstMysterySlot);
        run->itemPanel.UseButtonClicked();
    }
    EXPECT_EQ(run->inventory.Purse().coins, 1000 - price);
    EXPECT_EQ(run->inventory.Slots()[0], mystery);
    EXPECT_FALSE(mystery->MysteryItem);

    // The mystery holds slot 0, so this stack of two goes to slot 1. One use sells a single potion
    // for 11 and leaves the other.
    run->inventory.AddItemToInventory(CreatePotion(PotionTypes::ice, 5, 1), 2);
    run->shop.SellButtonClicked();
    run->itemPanel.SlotClicked(1);
    run->itemPanel.UseButtonClicked();
    EXPECT_EQ(run->inventory.Purse().coins, 1000 - price + 11);
    EXPECT_EQ(run->inventory.Slots()[1]->Quantity, 1);
    // One purchase and one sale; the repeated try to buy is not counted.
    EXPECT_EQ(run->statistics.ShopTransactions, 2);

    // Selling mode ends with the visit to the shop.
    Enter(RoomTypes::Chest);
    EXPECT_FALSE(run->itemPanel.IsSelling());
}

TEST_F(Rooms, CraftingOffersDifferentKindsOfOneLevelAndChargesOnlyForWhatIsTaken) {
    for (Crafting* craft : {&run->alchemy, &run->enchanting}) {
        Give(craft->Ingredient(), 25);
        craft->Open();
        // 25 is too little for this option, which costs 30. Cancelling the cheaper one is free, so
        // adding 5 reaches 30 exactly, and taking an offer brings the amount to 0.
        EXPECT_FALSE(craft->CanChoose(CraftOptions::OneOfThree));
        craft->Choose(CraftOptions::OneOfOne);
        craft->CancelButtonClicked();

        Give(craft->Ingredient(), 5);
        craft->Open();
        craft->Choose(CraftOptions::OneOfThree);
        // A copy, so that the offers can still be compared after the button has closed the deal.
        const std::vector<ItemPtr> offers = craft->Offers();
        ASSERT_EQ(offers.size(), 5U);
        for (const ItemPtr& offer : offers) {
            EXPECT_EQ(offer->ConsumableLevel, offers[0]->ConsumableLevel);
            // Each name occurs once, so no two offers are of the same kind.
            EXPECT_EQ(std::ranges::count(offers, offer->name, &Item::name), 1);
        }
        // Slot 3 is locked, so the click leaves the choice on the offer at index 1.
        craft->SelectSlot(3);
        craft->OkButtonClicked();
        EXPECT_GE(run->inventory.FindSlot(*offers[1]), 0) << "the fourth offer is locked";
        EXPECT_EQ(run->inventory.Amount(craft->Ingredient()), 0);
    }
    // One for each craft; the cancelled rounds do not count.
    EXPECT_EQ(run->statistics.ItemsCrafted, 2);
}

TEST_F(Rooms, NothingIsPaidForWhatAFullBagCouldNotHold) {
    // Enough for each of the three rooms, so a refusal can only come from the full bag.
    for (const ResourceTypes resource : {Coins, Herbs, FieryDust}) Give(resource, 100);
    // Gives the forge an enchantment to extract.
    run->inventory.AddItemToInventory(Ring({{1, EnchantmentTypes::mana}}));
    FillBag();

    run->alchemy.Open();
    run->alchemy.Choose(CraftOptions::OneOfOne);
    run->alchemy.OkButtonClicked();
    EXPECT_EQ(run->alchemy.Refusal(), kInventoryIsFull);
    run->alchemy.CancelButtonClicked();

    Enter(RoomTypes::Roulette);
    run->roulette.GoToWheel();
    EXPECT_EQ(run->roulette.Refusal(), kInventoryIsFull);
    run->roulette.CloseRoulette();

    Enter(RoomTypes::Forge);
    run->forge.ModeClicked(ForgeModes::Extract);
    run->forge.ActionButtonClicked();
    EXPECT_EQ(run->forge.Refusal(), kInventoryIsFull);
    // The purse is compared whole, so a charge in any currency by any of the three would show.
    EXPECT_EQ(run->inventory.Purse(), (Currencies{.coins = 100, .herbs = 100, .fieryDust = 100}));
}

TEST_F(Rooms, AFullBagTakesACraftedPotionThatJoinsAStack) {
    Give(Herbs, 20);
    run->alchemy.Open();
    run->alchemy.Choose(CraftOptions::OneOfOne);
    // A separate copy of the offered potion goes in before the bag is filled, so the crafted one
    // has a stack to join, and 1 + 1 gives 2.
    run->inventory.AddItemToInventory(std::make_shared<Item>(*run->alchemy.Offers()[0]));
    FillBag();
    run->alchemy.OkButtonClicked();
    EXPECT_EQ(run->inventory.Slots()[0]->Quantity, 2);
}

TEST_F(Rooms, ExtractingWithAFullBagKeepsOnlyWhatJoinsAStack) {
    run->inventory.EquipItem(Ring({{3, EnchantmentTypes::Strength}, {2, EnchantmentTypes::mana}}), false);
    // Matches the ring's mana enchantment in kind and level, so that scroll can join it. The
    // strength scroll has no such stack.
    run->inventory.AddItemToInventory(CreateEnchantScroll(EnchantmentTypes::mana, 2, game.random));
    FillBag();
    Give(FieryDust, 9);

    Enter(RoomTypes::Forge);
    // 9 dust is too little for reforging, while extracting costs 5.
    EXPECT_FALSE(run->forge.CanChooseMode(ForgeModes::Reforge));
    run->forge.ModeClicked(ForgeModes::Extract);
    // Takes the dust away after the mode was chosen, which leaves 4 against a price of 5.
    Give(FieryDust, -5);
    EXPECT_FALSE(run->forge.CanAct()) << "the price is checked again";
    Give(FieryDust, 5);
    run->forge.ActionButtonClicked();
    // The ring is used up at once, which is why the forge cannot be closed before the scrolls are
    // settled.
    EXPECT_EQ(run->combat.player.Strength.Value(), 0);
    EXPECT_FALSE(run->forge.CanClose());
    // Entry 0 is the strength scroll: it needs a free slot, and there is none.
    EXPECT_FALSE(run->forge.CanKeep(0));

    run->forge.ConfirmExtract();
    EXPECT_EQ(run->inventory.Slots()[0]->Quantity, 2);
    EXPECT_EQ(run->inventory.Purse().fieryDust, 4);
}

TEST_F(Rooms, TheForgeReworksAnItemInPlace) {
    // Exactly the price of the three jobs together, as the purse ends at 0.
    Give(FieryDust, 70);
    const ItemPtr sword = run->hero.worn.MainHand();
    const int damage = run->combat.player.DamageMin();
    for (const ForgeModes mode : {ForgeModes::Upgrade, ForgeModes::Reforge, ForgeModes::Augment}) {
        Enter(RoomTypes::Forge);
        run->forge.ModeClicked(mode);
        run->forge.ActionButtonClicked();
        TakeEverything();
        if (mode == ForgeModes::Upgrade) {
            EXPECT_EQ(run->combat.player.DamageMin(), damage + 2);
        }
    }
    // The pointer was taken before any work was done, so finding the augmentation through it shows
    // that the same item was changed.
    ASSERT_NE(sword->Augmentation, nullptr);
    EXPECT_TRUE(run->hero.talents.Owned(sword->Augmentation->talentName));
    EXPECT_EQ(run->inventory.Slots()[0], nullptr) << "a reforged item must not be copied";
    EXPECT_EQ(run->inventory.Purse().fieryDust, 0);
}

TEST_F(Rooms, TheWheelCannotBeLeftWhileItSpinsAndPaysTheQuarterItStopsIn) {
    // Prize numbers are shifted against the angle: 0 degrees already belongs to prize 1, 90 to
    // prize 2, and the last quarter before a full turn to prize 0.
    EXPECT_EQ(RouletteWheel::PrizeAt(0), 1);
    EXPECT_EQ(RouletteWheel::PrizeAt(90), 2);
    EXPECT_EQ(RouletteWheel::PrizeAt(359.9f), 0);

    Give(Coins, 150);
    Enter(RoomTypes::Roulette);
    RouletteWheel& wheel = run->roulette;
    // Leaves bows as the one unlocked kind, so the kind chosen at first has nothing to offer and
    // the first GoToWheel is refused.
    for (const ItemBase& base : catalogue.itemBases) game.UnlockedItems[base.ID] = base.WeapType == WeaponTypes::Bow;
    ASSERT_EQ(wheel.Refusal(), kNothingOfThisKind);
    wheel.GoToWheel();
    wheel.IconClicked(ItemKinds::Bow);
    wheel.GoToWheel();
    wheel.SpinTheWheel();
    // One second in, the wheel is still turning and the attempt to close it is ignored.
    run->clock.Advance(1s);
    wheel.CloseRoulette();
    EXPECT_TRUE(run->panels.IsTop(RunPanels::Roulette));

    run->clock.RunUntilIdle();
    TakeEverything();
    // The item won is the very one shown in the quarter under the final angle.
    EXPECT_EQ(run->inventory.Slots()[0], wheel.ItemsInSlots()[RouletteWheel::PrizeAt(wheel.Angle())]);
    EXPECT_EQ(run->inventory.Slots()[0]->WeapType, WeaponTypes::Bow);
    EXPECT_EQ(run->inventory.Purse().coins, 50);
}

TEST_F(Rooms, TheExchangeGivesTheNearestLowerTierAndRefusesAKindItLacks) {
    for (const ItemBase& base : catalogue.itemBases) {
        // Swords stop at tier II, so a tier III ring can only be exchanged for a lower tier.
        game.UnlockedItems[base.ID] = base.WeapType == WeaponTypes::Sword && base.Tier <= ItemTiers::II;
    }
    run->inventory.AddItemToInventory(Ring({{}, {}}, ItemTiers::III));
    Give(Coins, 100);
    Enter(RoomTypes::Exchange);
    run->exchange.ActionButtonClicked();
    // The kind chosen at first has nothing unlocked. The refusal is free, as the 100 coins still
    // pay for the sword afterwards.
    run->exchange.ExchangeItem();
    EXPECT_EQ(run->exchange.Refusal(), kNothingOfThisKind);

    run->exchange.IconClicked(ItemKinds::Sword);
    run->exchange.ExchangeItem();
    TakeEverything();
    const Item& sword = *run->inventory.Slots()[0];
    EXPECT_EQ(sword.Tier, ItemTiers::II);
    // The sword has as many enchantments as the ring that was given up for it.
    EXPECT_EQ(sword.Enchantments.size(), 2U);
    EXPECT_EQ(run->inventory.Slots()[1], nullptr);
    EXPECT_EQ(run->inventory.Purse().coins, 0);
}

}  // namespace

}  // namespace ninefold
