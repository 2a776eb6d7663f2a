/*
 * Exercises the bag, the worn items, the purse and the comparison panel through one hero. Items
 * enter the bag or are put on, and the tests then read slots, player stats, owned talents and
 * statistics to see that they still agree. Several expectations depend on slot order, as the first
 * item added lands in slot 0.
 */
#include <gmock/gmock.h>

#include "inventory/ItemGeneration.h"
#include "inventory/ItemStatsComparer.h"
#include "model/Consumables.h"
#include "support/HeroRig.h"

namespace ninefold {
namespace {

using InventoryTest = HeroRig;
using Type = EnchantmentTypes;

TEST_F(InventoryTest, ConsumablesStackByKindAndLevelEvenInAFullBag) {
    inventory.AddItemToInventory(CreatePotion(PotionTypes::fire, 1, 1), 2);
    inventory.AddItemToInventory(CreateEnchantScroll(Type::Strength, 1, game.random));
    // The bag is filled after the two stacks are in, so from here on only merging can take
    // anything in.
    FillBag();

    EXPECT_FALSE(inventory.HasRoomFor(*CreatePotion(PotionTypes::fire, 2, 1)));
    EXPECT_FALSE(inventory.HasRoomFor(*CreatePotion(PotionTypes::ice, 1, 1)));
    EXPECT_FALSE(inventory.HasRoomFor(*CreateEnchantScroll(Type::mana, 1, game.random)));
    inventory.AddItemToInventory(CreatePotion(PotionTypes::fire, 1, 1), 3);
    inventory.AddItemToInventory(CreateEnchantScroll(Type::Strength, 1, game.random));
    EXPECT_EQ(inventory.ItemAt(0)->Quantity, 5);
    EXPECT_EQ(inventory.ItemAt(1)->Quantity, 2);
}

TEST_F(InventoryTest, SortingOrdersByKindClosesGapsAndMergesStacks) {
    const ItemPtr bow = Gear(ItemType::MainHand, {}, WeaponTypes::Bow);
    const ItemPtr sword = Gear(ItemType::MainHand);
    const ItemPtr potion = CreatePotion(PotionTypes::fire, 1, 1);
    potion->Quantity = 5;
    // The slots are compared by pointer, so the first potion stack must survive the sort and
    // absorb the other: 5 + 1 = 6.
    inventory.Restore({}, {potion, nullptr, bow, CreatePotion(PotionTypes::fire, 1, 1), sword}, {});
    inventory.SortItems();
    EXPECT_EQ(inventory.Slots(), (InventorySlots{sword, bow, potion}));
    EXPECT_EQ(potion->Quantity, 6);
}

TEST_F(InventoryTest, ReplacedItemTakesTheFreedSlotButAPrimalOneIsGone) {
    const ItemPtr old = hero.worn.Armor();
    const ItemPtr primal = Gear(ItemType::Armor);
    primal->SpecialType = SpecialItemTypes::Primal;
    inventory.AddItemToInventory(primal);
    FillBag();

    Wear(primal);
    EXPECT_EQ(inventory.ItemAt(0), old);
    // The old armour leaves slot 0 and the primal one does not come back to the bag, so that slot
    // is empty.
    Wear(old);
    EXPECT_EQ(inventory.GetFirstEmptySlot(), 0);
}

TEST_F(InventoryTest, ChangingAWornItemLeavesNoneOfItsOldBonuses) {
    // Three points of health at 16 each lift 100 to 148, and one of strength_pct turns 20 into 22.
    const ItemPtr ring = Gear(ItemType::Ring, {{2, Type::health}, {1, Type::health}, {1, Type::strength_pct}});
    player.Strength.SetBaseValue(20);
    Wear(ring);
    EXPECT_EQ(player.BaseMaxHealth.Value(), 148);
    EXPECT_FLOAT_EQ(player.Strength.Value(), 22);

    inventory.ChangeItem(ring, [](Item& item) { item.Enchantments = {{1, Type::mana}}; });
    EXPECT_EQ(player.BaseMaxHealth.Value(), 100);
    EXPECT_EQ(player.Strength.Value(), 20);
    EXPECT_EQ(player.MaxMana(), 112);
    EXPECT_EQ(ring->Description, "+12 mana\n");
}

TEST_F(InventoryTest, AugmentationStaysWhileAnyWornItemCarriesIt) {
    const auto augmented = [&] {
        ItemPtr sword = Gear(ItemType::MainHand);
        sword->Augmentation = catalogue.FindTalent(TalentNames::agility);
        return sword;
    };
    const ItemPtr first = augmented();
    Wear(first);
    Wear(augmented());
    // By now this sword lies in the bag, so reforging it must not take the talent from the one
    // being worn.
    inventory.ChangeItem(first, [&](Item& item) { ReforgeItem(item, run); });
    inventory.EquipItem(augmented(), true);
    // The copy in the other hand still carries the talent when this plain sword replaces the one
    // in the main hand.
    Wear(Gear(ItemType::MainHand));
    EXPECT_TRUE(hero.talents.Owned(TalentNames::agility));

    Wear(Gear(ItemType::Offhand));
    EXPECT_TRUE(hero.talents.passiveTalentList.empty());
}

TEST_F(InventoryTest, RunEffectsChangeOnlyRewardsOfTheirOwnCurrency) {
    effects.RestoreEffects({EffectNames::CurseGold, EffectNames::BlessGold, EffectNames::CurseHerbs});
    // Only amounts flagged as rewards are altered: 10 coins become 9, and 9 + 100 - 30 = 79.
    // Spending does not lower the earned total, which stays at 109.
    inventory.AddResource(ResourceTypes::Coins, 10, true);
    inventory.AddResource(ResourceTypes::Coins, 100, false);
    inventory.AddResource(ResourceTypes::Coins, -30, false);
    inventory.AddResource(ResourceTypes::Herbs, 5, true);
    inventory.AddResource(ResourceTypes::MagicDust, 5, true);
    inventory.AddResource(ResourceTypes::Gems, 4, true);

    EXPECT_EQ(inventory.Purse(), (Currencies{.coins = 79, .magicDust = 5, .herbs = 3}));
    EXPECT_EQ(statistics.CoinsEearned, 109);
    EXPECT_EQ(game.Gems, 4);
    EXPECT_EQ(statistics.GemsCollected, 4);
}

TEST_F(InventoryTest, ComparisonListsGainsFirstAndLeavesOutFixedProcsAndTies) {
    const ItemPtr worn = Gear(ItemType::Ring, {{1, Type::health}, {3, Type::Strength}, {2, Type::mana}});
    const ItemPtr ring = Gear(ItemType::Ring, {{2, Type::mana}, {4, Type::Strength}});
    ring->baseEnchantments = {{5, Type::doomblade}, {1, Type::Strength}};
    // Strength is 4 + 1 against 3, so +2; the lost point of health is worth 16; mana is 2 on both
    // sides and doomblade is a fixed proc, so neither is listed.
    EXPECT_THAT(CompareItems(*ring, worn.get()),
                testing::ElementsAre(StatDifference{Type::Strength, 2}, StatDifference{Type::health, -16}));

    Wear(worn);
    Inspect(ring);
    comparePanel.Open();
    EXPECT_THAT(comparePanel.Text(), testing::ContainsRegex(">\\+2 Strength\n.*>-16 health\n"));
    comparePanel.ClosePanel();
    itemPanel.CloseItemPanel();

    itemPanel.SlotClicked(SlotId(EquipmentSlots::Ring));
    comparePanel.Open();
    EXPECT_TRUE(panels.IsTop(RunPanels::Compare)) << "the worn ring against itself";
    EXPECT_THAT(comparePanel.Text(), testing::IsEmpty());
}

TEST_F(InventoryTest, OnlyGearInTheBagOrWornCanBeCompared) {
    const ItemPtr ring = Gear(ItemType::Ring);
    // The ring is only on offer here and lies in no slot; the same ring passes at the end, once it
    // is inspected as part of the bag.
    itemPanel.ShowItem(ring, ItemModes::Reward);
    EXPECT_FALSE(comparePanel.CanOpen());
    itemPanel.CloseItemPanel();

    const ItemPtr potion = CreatePotion(PotionTypes::fire, 1, 1);
    inventory.AddItemToInventory(potion);
    Inspect(potion);
    EXPECT_FALSE(comparePanel.CanOpen());
    itemPanel.CloseItemPanel();

    Inspect(ring);
    EXPECT_TRUE(comparePanel.CanOpen());
}

}  // namespace
}  // namespace ninefold
