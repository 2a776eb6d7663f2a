/*
 * Checks what rooms, chests, gifts and the forge give, and how the reward panels show it. Rewards
 * wait in a queue: after a boss the list of payments closes first, then the item prize appears,
 * and closing a prize is what hands it over. Several tests narrow the catalogue or the unlocked
 * things beforehand, so that a random draw can have only known results.
 */
#include <gmock/gmock.h>

#include <set>

#include "inventory/ItemGeneration.h"
#include "support/HeroRig.h"

namespace ninefold {
namespace {

class RewardsTest : public HeroRig {
protected:
    // Leaves one unlocked sword for each entry, and nothing else to drop.
    void Stock(std::initializer_list<std::pair<const char*, ItemTiers>> entries) {
        catalogue.itemBases.clear();
        for (const auto& [name, tier] : entries) {
            const int id = static_cast<int>(catalogue.itemBases.size());
            catalogue.itemBases.push_back({.ID = id, .Name = name, .Tier = tier, .WeapType = WeaponTypes::Sword});
        }
    }

    void TakeAll() {
        // Each turn tries both kinds of panel, since either may be on top; the loop ends only when
        // everything queued has been shown and closed.
        while (!panels.Empty()) {
            rewards.CloseRewardsScreen();
            rewards.CloseItemRewardScreen();
        }
    }
};

TEST_F(RewardsTest, FightPaysItsCoinsWithTheSpeedBonusAtOnce) {
    // The pay grows with the bonus, 10 coins at 100 and 7 at 50, and the two fights add up to the
    // 17 below.
    for (const auto& [bonus, label] : {std::pair(100, "Coins(10)"), std::pair(50, "Coins(7)")}) {
        combat.RewardMultiplayer = bonus;
        rewards.OnRoomCleared(RoomTypes::Normal, Stages::I);
        EXPECT_EQ(rewards.ShownList()->Entries.front().Label, label);
        TakeAll();
    }
    EXPECT_EQ(inventory.Purse().coins, 17);

    rewards.OnRoomCleared(RoomTypes::Sacrificial, Stages::V);
    EXPECT_TRUE(panels.Empty());
    EXPECT_EQ(statistics.SacrificialRoomsCleared, 1);
}

TEST_F(RewardsTest, BossDropsTheTierOfItsStageOrTheNearestBelow) {
    // VIII is too high for this stage, and of the two tiers below it VI is nearer than I.
    Stock({{"low", ItemTiers::I}, {"near", ItemTiers::VI}, {"above", ItemTiers::VIII}});
    Learn(TalentNames::weapon_knowledge, {2, 2, 2});
    rewards.OnRoomCleared(RoomTypes::Boss, Stages::SecretII);
    rewards.CloseRewardsScreen();
    const Item& item = *rewards.ShownPrize()->item;
    EXPECT_EQ(item.name, "near");
    EXPECT_EQ(item.Enchantments.size(), 3U);
    EXPECT_EQ(item.UpgradeLevel, 2);
}

TEST_F(RewardsTest, RewardsQueueAndEachHasItsOwnTwoRerolls) {
    Stock({{"one", ItemTiers::I}, {"other", ItemTiers::I}});
    rewards.CreateRewards(RoomTypes::Chest);
    rewards.CreateRewards(RoomTypes::Chest);
    for (const int slot : {0, 1}) {
        // Two rerolls work and the third is refused. With only two swords in stock, a working
        // reroll must show the other name and not draw the same one again.
        for (const bool changes : {true, true, false}) {
            const std::string before = rewards.ShownPrize()->item->name;
            rewards.RerollItem();
            EXPECT_EQ(rewards.ShownPrize()->item->name != before, changes);
        }
        const ItemPtr shown = rewards.ShownPrize()->item;
        rewards.CloseItemRewardScreen();
        EXPECT_EQ(inventory.ItemAt(slot), shown);
    }
    EXPECT_TRUE(panels.Empty());
}

TEST_F(RewardsTest, RerollAmongNamesakesEnds) {
    // Looking for a different name would never succeed here, so the reroll has to settle for a new
    // item with the same name.
    Stock({{"same", ItemTiers::I}, {"same", ItemTiers::I}});
    rewards.CreateRewards(RoomTypes::Chest);
    const ItemPtr first = rewards.ShownPrize()->item;
    rewards.RerollItem();
    EXPECT_NE(rewards.ShownPrize()->item, first);
}

TEST_F(RewardsTest, ForgedItemIsNotCopiedAndAPrizeWithoutRoomIsLost) {
    rewards.ShowForgedItem(hero.worn.Armor());
    EXPECT_FALSE(rewards.CanReroll());
    // The armour is already worn, so taking the prize must not put it in the bag as well.
    TakeAll();
    EXPECT_EQ(inventory.Slots(), InventorySlots{});

    FillBag();
    const InventorySlots before = inventory.Slots();
    rewards.ShowItemReward(Gear(ItemType::Ring));
    EXPECT_TRUE(rewards.WouldBeLost());
    TakeAll();
    EXPECT_EQ(inventory.Slots(), before);
}

TEST_F(RewardsTest, GiftsComeInFourKindsAndReachTheHero) {
    std::set<std::string> kinds;
    for (int gift = 0; gift < 30; ++gift) {
        rewards.CreateGiftRoomRewards();
        const Prize prize = *rewards.ShownPrize();
        EXPECT_FALSE(rewards.CanReroll());
        TakeAll();
        if (prize.talent) {
            kinds.insert("talent");
            EXPECT_TRUE(prize.talent->Unlocked && prize.talent->Level == 0);
        } else if (prize.talisman) {
            kinds.insert("talisman");
            EXPECT_THAT(bracelet.InventoryTalismans(), testing::Contains(static_cast<int>(prize.talisman->TName)));
        } else {
            kinds.insert(prize.item->IsConsumable() ? "consumable" : "item");
            EXPECT_EQ(inventory.ItemAt(0)->Quantity, prize.item->IsConsumable() ? 3 : 1);
            // Emptied so that the next item gift lands in slot 0 again, where the check above
            // reads it.
            inventory.MakeSlotEmpty(0);
        }
    }
    EXPECT_EQ(kinds.size(), 4U);
}

TEST_F(RewardsTest, WithNothingToGiveNoPanelOpens) {
    Stock({});
    UnlockTalentsInTown(false);
    for (TalismanBase& talisman : catalogue.talismans) talisman.Unlocked = false;
    game.PrimalItemsDelivered.assign(5, true);
    rewards.CreateRewards(RoomTypes::Chest);
    rewards.CreateTalismanFromRoom();
    rewards.CreatePrimalItem();
    EXPECT_TRUE(panels.Empty());
    for (int gift = 0; gift < 20; ++gift) {
        rewards.CreateGiftRoomRewards();
        // Consumables can still be given with all the rest withheld. Empty is asked first because
        // without a panel there is no prize to look at.
        EXPECT_TRUE(panels.Empty() || rewards.ShownPrize()->item->IsConsumable());
        TakeAll();
    }

    game.PrimalItemsDelivered[3] = false;
    rewards.CreatePrimalItem();
    EXPECT_EQ(rewards.ShownPrize()->item->ID, 3);
    EXPECT_EQ(rewards.ShownPrize()->item->SpecialType, SpecialItemTypes::Primal);
}

TEST_F(RewardsTest, MysteryItemHidesItsEnchantments) {
    const ItemPtr item = CreateItemOutOfBase(catalogue.itemBases[0], {.numberOfEnch = 0, .mysteryItem = true}, run);
    EXPECT_TRUE(item->MysteryItem);
    // An ordinary item's description lists its bonuses, such as "+12 mana"; a mystery item has
    // this fixed text instead.
    EXPECT_EQ(item->Description, "Random Echants");
}

}  // namespace
}  // namespace ninefold
