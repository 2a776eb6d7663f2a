/*
 * Presses the item panel's buttons for equipping, drinking, throwing, enchanting and trading, and
 * checks that a refused press changes nothing. A test opens the panel on an item, asks what is
 * allowed, then clicks and reads the bag, the hero or the enemy. An open panel holds on to its
 * item, so it has to be closed, by hand or by a click that succeeds, before another can be shown.
 */
#include <gmock/gmock.h>

#include "combat/Deaths.h"
#include "inventory/Potions.h"
#include "model/Consumables.h"
#include "support/HeroRig.h"

namespace ninefold {
namespace {

using Type = EnchantmentTypes;

// The fixture is its own merchant: it only records what the panel asks of it, and moves neither
// coins nor items.
struct ItemPanelTest : HeroRig, Merchant {
    int CalculateItemPrice(const Item&, bool selling) const override { return selling ? 5 : 30; }
    void BuyItem(const ItemPtr& item) override { bought.push_back(item); }
    void SellItem(int slotId) override { sold.push_back(slotId); }

    bool CanUse(const ItemPtr& item) {
        Inspect(item);
        const bool usable = itemPanel.CanUse();
        // Without this the next Inspect would find the panel open, and the answer would still be
        // about the old item.
        itemPanel.CloseItemPanel();
        return usable;
    }

    std::vector<ItemPtr> bought;
    std::vector<int> sold;
};

TEST_F(ItemPanelTest, CursedItemLocksOnlyItsOwnSlot) {
    hero.worn.MainHand()->SpecialType = SpecialItemTypes::Cursed;
    EXPECT_TRUE(CanUse(Gear(ItemType::Ring)));
    const ItemPtr dagger = Gear(ItemType::MainHand, {}, WeaponTypes::Dagger);
    Inspect(dagger);
    // Neither button works yet: the main hand is cursed, and the other hand takes no dagger before
    // the talent below is learned. The panel stays open on the dagger throughout.
    itemPanel.UseButtonClicked();
    itemPanel.OffhandButtonClicked();
    EXPECT_FALSE(dagger->OnPlayer);

    Learn(TalentNames::dual_daggers, {0, 0, 0});
    itemPanel.OffhandButtonClicked();
    EXPECT_EQ(hero.worn.Offhand(), dagger);
}

TEST_F(ItemPanelTest, InAFightOnlyPotionsAreUsedAndTheyCanBeThrown) {
    StartFight();
    EXPECT_FALSE(CanUse(Gear(ItemType::MainHand)));
    EXPECT_FALSE(CanUse(CreateEnchantScroll(Type::mana, 1, game.random)));
    const ItemPtr potion = CreatePotion(PotionTypes::poison, 1, 1);
    EXPECT_TRUE(CanUse(potion));

    // With no enemy chosen the panel says why it will not throw.
    combat.selectedEnemy = nullptr;
    Inspect(potion);
    EXPECT_FALSE(itemPanel.CanDrop());
    EXPECT_THAT(itemPanel.DropRefusal(), testing::HasSubstr("enemy"));
    itemPanel.CloseItemPanel();
    combat.SelectNewEnemy();

    Inspect(potion);
    EXPECT_THAT(itemPanel.DropRefusal(), testing::IsEmpty());
    itemPanel.DropButtonClicked();
    EXPECT_TRUE(combat.selectedEnemy->HasBuff(BuffType::poison));
    EXPECT_EQ(inventory.FindSlot(*potion), -1);
}

// The fight lasts a moment after the last kill, and the dead enemy stays chosen meanwhile.
TEST_F(ItemPanelTest, APotionCanBeThrownUntilTheRoomIsCleared) {
    StartFight();
    const ItemPtr potion = CreatePotion(PotionTypes::fire, 1, 1);
    for (Enemy* enemy : combat.GetEnemies()) KillUnit(combat, *enemy);
    // Out of a fight the button merely drops the potion, which would empty the slot too and prove
    // nothing about throwing.
    ASSERT_TRUE(combat.InCombat);
    EXPECT_EQ(combat.MarkedEnemy(), nullptr);
    Inspect(potion);
    EXPECT_THAT(itemPanel.DropRefusal(), testing::IsEmpty());
    itemPanel.DropButtonClicked();
    EXPECT_EQ(inventory.FindSlot(*potion), -1);
}

TEST_F(ItemPanelTest, APotionThatDoesNothingThrownIsNotThrownAway) {
    const ItemPtr strength = CreatePotion(PotionTypes::str, 1, 1);
    inventory.AddItemToInventory(strength, 2);
    Inspect(strength);
    EXPECT_TRUE(itemPanel.CanDrop()) << "out of a fight it is only dropped";
    EXPECT_THAT(itemPanel.DropRefusal(), testing::IsEmpty());
    itemPanel.CloseItemPanel();

    StartFight();
    Inspect(strength);
    EXPECT_EQ(itemPanel.DropLabel(), "Throw");
    EXPECT_FALSE(itemPanel.CanDrop());
    EXPECT_THAT(itemPanel.DropRefusal(), testing::Not(testing::IsEmpty()));
    // The refused throw must leave both potions, since the next step drinks one and expects 2 - 1
    // = 1.
    itemPanel.DropButtonClicked();
    EXPECT_EQ(strength->Quantity, 2);
    EXPECT_TRUE(itemPanel.CanUse());
    itemPanel.UseButtonClicked();
    EXPECT_EQ(strength->Quantity, 1);

    for (const PotionTypes thrown : {PotionTypes::fire, PotionTypes::ice, PotionTypes::poison}) {
        const ItemPtr potion = CreatePotion(thrown, 1, 1);
        inventory.AddItemToInventory(potion);
        Inspect(potion);
        EXPECT_TRUE(itemPanel.CanDrop()) << NameOf(thrown);
        EXPECT_THAT(itemPanel.DropRefusal(), testing::IsEmpty());
        itemPanel.CloseItemPanel();
    }
}

TEST_F(ItemPanelTest, PotionFollowsTheHerosLevelAndTheTownsVials) {
    const ItemPtr potion = CreatePotion(PotionTypes::str, 2, 1);
    inventory.AddItemToInventory(potion, 2);
    player.Level.SetBaseValue(5);
    game.PotionDurationUnlocked = 1;
    Inspect(potion);
    EXPECT_THAT(itemPanel.Texts().SecStat2, testing::HasSubstr("4 Strength"));

    itemPanel.UseButtonClicked();
    // The first click closed the panel, so this one drinks nothing: one potion is left and
    // strength is 4, not 8.
    itemPanel.UseButtonClicked();
    EXPECT_EQ(potion->Quantity, 1);
    EXPECT_EQ(player.Strength.Value(), 4);
    EXPECT_EQ(player.FindBuff(BuffType::STR)->Duration, 4);

    Learn(TalentNames::battle_master, {2, 2, 2});
    DrinkPotion(*CreatePotion(PotionTypes::fire, 1, 1), run);
    EXPECT_EQ(player.FindBuff(BuffType::fire_resist)->Duration, 7);
}

TEST_F(ItemPanelTest, HealingPotionHealsWhatItPromises) {
    Learn(TalentNames::fast_metabolism, {10, 10, 10});
    player.BaseHealingPower.SetBaseValue(50);
    // Starting at 1 leaves room for the full 52 below the maximum, so a bonus counted differently
    // in the promise and in the healing would show in the total.
    player.SetCurrentHealth(1);
    EXPECT_EQ(GetHealingPotionValue(run), 52);
    UseHeatlhPotion(run);
    EXPECT_EQ(player.CurrentHealth(), 53);
}

TEST_F(ItemPanelTest, TapsUnderThePanelCannotChangeWhatItWorksOn) {
    const ItemPtr ring = Gear(ItemType::Ring);
    const ItemPtr sword = Gear(ItemType::MainHand);
    Inspect(ring);
    // The panel is open on the ring, so the sword joins the bag without being shown. The sort is
    // refused too, and the drop takes the ring out of slot 0.
    Inspect(sword);
    inventory.SortItems();
    itemPanel.DropButtonClicked();
    EXPECT_EQ(inventory.Slots(), (InventorySlots{nullptr, sword}));
}

TEST_F(ItemPanelTest, ScrollWaitsForAnItemThatCanTakeIt) {
    const ItemPtr scroll = CreateEnchantScroll(Type::Strength, 4, game.random);
    const ItemPtr full = Gear(ItemType::Necklace, {{1, Type::mana}, {1, Type::health}, {1, Type::thorns}});
    Wear(Gear(ItemType::Ring, {{1, Type::mana}, {8, Type::Strength}, {1, Type::thorns}}));
    inventory.AddItemToInventory(scroll, 2);
    inventory.AddItemToInventory(full);

    Inspect(scroll);
    itemPanel.UseButtonClicked();
    EXPECT_FALSE(inventory.CanSort());
    // None of these takes the scroll: the scroll itself, a necklace with three other enchantments,
    // an empty bag slot and the offhand. The mode has to stay on after each miss.
    for (const int slot : {0, 1, 2, SlotId(EquipmentSlots::Offhand)}) itemPanel.SlotClicked(slot);
    ASSERT_TRUE(enchantMode.IsOn());
    itemPanel.SlotClicked(SlotId(EquipmentSlots::Ring));
    // The ring also has three enchantments, but one is Strength and is raised instead: 8 + 4 stops
    // at 10, which is why the second scroll is refused.
    EXPECT_EQ(player.Strength.Value(), 10);
    EXPECT_TRUE(panels.Empty());

    Inspect(scroll);
    itemPanel.UseButtonClicked();
    EXPECT_FALSE(enchantMode.CanEnchant(SlotId(EquipmentSlots::Ring)));
    enchantMode.CancelEnchantMode();
    EXPECT_EQ(scroll->Quantity, 1);
}

TEST_F(ItemPanelTest, BuyingNeedsCoinsAndRoomAndWornItemsAreNotSold) {
    const ItemPtr ware = Gear(ItemType::Ring);
    itemPanel.ShowForSale(ware, *this);
    inventory.AddResource(ResourceTypes::Coins, 29, false);
    itemPanel.UseButtonClicked();
    // The coins now match the price of 30, so the full bag is the only thing left to prevent the
    // purchase.
    inventory.AddResource(ResourceTypes::Coins, 1, false);
    FillBag();
    itemPanel.UseButtonClicked();
    EXPECT_TRUE(bought.empty());
    inventory.MakeSlotEmpty(0);
    itemPanel.UseButtonClicked();
    // BuyItem took no coins and filled no slot, so only the panel itself can stop a second
    // purchase.
    itemPanel.UseButtonClicked();
    EXPECT_THAT(bought, testing::ElementsAre(ware));

    itemPanel.BeginSelling(*this);
    for (const int slot : {SlotId(EquipmentSlots::Armor), 7}) {
        itemPanel.SlotClicked(slot);
        itemPanel.UseButtonClicked();
        itemPanel.CloseItemPanel();
    }
    EXPECT_THAT(sold, testing::ElementsAre(7));
}

}  // namespace
}  // namespace ninefold
