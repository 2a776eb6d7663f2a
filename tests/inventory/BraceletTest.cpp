/*
 * Drives bracelet controllers through moving, restoring and levelling talismans, and through the
 * spells these cast on hits. The first three tests build their own controller after setting how
 * many items are unlocked, which decides how many slots are open; the last uses the fixture's own.
 */
#include <gmock/gmock.h>

#include "support/HeroRig.h"

namespace ninefold {
namespace {

class BraceletTest : public HeroRig {
protected:
    BraceletController WithUnlockedItems(int count) {
        game.UnlockedItems.assign(game.UnlockedItems.size(), false);
        std::fill_n(game.UnlockedItems.begin(), count, true);
        return BraceletController(run);
    }

    // Worn and carried slots share one numbering, worn ones first, so this is the first carried
    // slot.
    static constexpr int kCarried = kEquippedTalismanSlots;
    static constexpr int kDamage = static_cast<int>(TalismanNames::Damage);
    static constexpr int kFireball = static_cast<int>(TalismanNames::Fireball);
};

TEST_F(BraceletTest, TalismansMoveOnlyToFreeOpenSlotsAndNotInAFight) {
    BraceletController small = WithUnlockedItems(49);
    small.AddTalismanToInventory(TalismanNames::Damage);
    small.AddTalismanToInventory(TalismanNames::Smite);
    EXPECT_FALSE(small.CanMove(kCarried, 1));

    small.OpenBraceletPanel();
    // Slot 2 is still closed, the next carried slot holds Smite and two numbers are out of range,
    // so only the final move to 1 succeeds.
    for (const int target : {2, kCarried + 1, kTalismanSlots, -1, 1}) small.Move(kCarried, target);
    EXPECT_THAT(small.EquippedTalismans(), testing::ElementsAre(-1, kDamage, -1, -1, -1, -1, -1, -1, -1, -1));
    EXPECT_FALSE(small.TalismanAt(kCarried));

    EXPECT_TRUE(small.CanMove(1, 0));
    StartFight();
    EXPECT_FALSE(small.CanMove(1, 0));
    small.ShowTalismanInfo(1);
    EXPECT_TRUE(panels.IsTop(RunPanels::Bracelet)) << "not even a talisman's info opens in a fight";
}

TEST_F(BraceletTest, RestoringClosesGapsAndCarriesWhatDoesNotFit) {
    BraceletController small = WithUnlockedItems(25);
    // Two slots are open: -1 and the unknown 99 are skipped, Damage and Fireball are worn, and the
    // second Damage goes ahead of the carried Fireball.
    small.Restore(std::array{kDamage, -1, 99, kFireball, kDamage}, std::array{-1, kFireball});
    EXPECT_EQ(small.EquippedTalismans()[1], kFireball);
    EXPECT_EQ(small.InventoryTalismans()[0], kDamage);
    EXPECT_EQ(small.InventoryTalismans()[1], kFireball);
}

TEST_F(BraceletTest, EachWornCopyEarnsAPointAndALevelUpIsSaved) {
    BraceletController small = WithUnlockedItems(25);
    small.Restore(std::array{kDamage, kDamage}, std::array{kDamage});
    Talisman& talisman = game.bracelets.talismans[TalismanNames::Damage];
    talisman.Level = 9;
    talisman.Progress = 247;
    small.IncreaseProgressOfEquippedTalismans();
    EXPECT_EQ(files.writeCount, 0);
    // Two worn copies earn 2 a call: 247 has become 249, 400 more make 649, and the 250 spent on
    // the level leaves 399.
    for (int kill = 0; kill < 200; ++kill) small.IncreaseProgressOfEquippedTalismans();
    EXPECT_EQ(talisman.Level, 10);
    EXPECT_EQ(talisman.Progress, 399);
    EXPECT_EQ(files.writeCount, 1);
}

TEST_F(BraceletTest, SpellTalismanAnswersAboutOneHitInTen) {
    bracelet.Restore(std::array{kFireball}, {});
    StartFight();
    int spells = 0;
    const Connection listener = combat.visuals.EffectCreated.Connect(
        [&](const EffectCue& cue) { spells += cue.effect == Effects::Fireball ? 1 : 0; });
    for (int hit = 0; hit < 1000; ++hit) bracelet.OnDamagedTalismans();
    EXPECT_NEAR(spells, 100, 30);
}

}  // namespace
}  // namespace ninefold
