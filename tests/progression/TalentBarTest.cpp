/*
 * Follows one talent on the bar through casting, charges and cooldown. A cast costs mana and a
 * charge, the cooldown starts when the last charge is gone, and UpdateCooldowns stands for the
 * turns that pass. The tests then compare the ways in which a cooldown can end, because these
 * differ in how many charges come back.
 */
#include <gmock/gmock.h>

#include "support/HeroRig.h"

namespace ninefold {
namespace {

// Fixture in an open fight, with the tested talent in slot 1: 10 mana a cast, 4 turns of cooldown,
// 2 charges. Heal is learned first, so slot 0, the one selected at the start, is not the slot
// under test.
class TalentBarTest : public HeroRig {
protected:
    TalentBarTest() {
        Learn(TalentNames::heal, {1, 1, 1});
        talent.ManaCosts = {10, 10, 10};
        talent.Cooldowns = {4, 4, 4};
        talent.Charges = 2;
        Learn(TalentNames::heavy_strike, {100, 100, 100});
        StartFight();
    }

    // Spends both charges, refilling the mana first so that mana cannot be what stops the casts.
    // It also asserts that two casts were possible, which later tests use as proof that the
    // charges had been refilled.
    void CastUntilItCoolsDown() {
        player.SetCurrentMana(100);
        for (int charge = 0; charge < 2; ++charge) {
            ASSERT_TRUE(bar.CanCast(kSlot));
            bar.Cast(kSlot);
        }
        ASSERT_FALSE(bar.CanCast(kSlot));
    }

    static constexpr int kSlot = 1;
    Talent& talent = TalentNamed(TalentNames::heavy_strike);
};

TEST_F(TalentBarTest, FirstTapSelectsAndSecondCasts) {
    bar.TalentBarSlotClicked(kSlot);
    EXPECT_EQ(player.CurrentMana(), 100);
    bar.TalentBarSlotClicked(kSlot);
    EXPECT_EQ(player.CurrentMana(), 90);
    EXPECT_EQ(talent.ChargesLeft, 1);
    // One charge is left, so the cooldown has not started.
    EXPECT_EQ(talent.Cooldown, 0);
}

TEST_F(TalentBarTest, NothingIsSpentUnderAPanelWithoutManaOrOutOfTurn) {
    panels.Open(RunPanels::Menu);
    bar.Cast(kSlot);
    panels.Close(RunPanels::Menu);

    // One short of the cost of 10.
    player.SetCurrentMana(9);
    bar.Cast(kSlot);
    EXPECT_EQ(bar.Hindrance(talent), TalentHindrance::OutOfMana);

    player.SetCurrentMana(100);
    combat.EndTurn();
    bar.Cast(kSlot);
    // Covers all three attempts at once: any cast that went through would have used a charge.
    EXPECT_EQ(talent.ChargesLeft, 2);
}

TEST_F(TalentBarTest, OutOfTheHerosTurnATapSelectsNothing) {
    combat.EndTurn();
    bar.TalentBarSlotClicked(kSlot);
    EXPECT_EQ(bar.SelectedSlot(), 0);
    // Lets the other side finish, after which it is the hero's turn again and the same tap works.
    clock.RunUntilIdle();
    bar.TalentBarSlotClicked(kSlot);
    EXPECT_EQ(bar.SelectedSlot(), kSlot);
    EXPECT_EQ(talent.ChargesLeft, 2);
}

TEST_F(TalentBarTest, ShortManaIsSaidEvenWhileTheTalentCoolsDown) {
    std::vector<std::string> shown;
    // The connection has to be kept in a variable, as the listener is dropped when it is
    // destroyed.
    const Connection showing = combat.visuals.TextCreated.Connect(
        [&](std::string_view text, const Unit&, CColors) { shown.emplace_back(text); });
    CastUntilItCoolsDown();
    player.SetCurrentMana(0);
    bar.TalentBarSlotClicked(kSlot);
    EXPECT_THAT(shown, testing::Contains("Need mana!"));
    EXPECT_GT(talent.Cooldown, 0);
}

// The charges come back only when a turn start brings the cooldown to exactly 0, which a cooldown cut to nothing
// passes by: the talent is ready, but its next cast starts the cooldown again.
TEST_F(TalentBarTest, ReductionShortensTheCooldownAndOnlyAnEndAtZeroRefillsTheCharges) {
    const struct {
        float reduction;
        int turns;
        int charges;
    } kCases[] = {{0, 4, 2}, {50, 2, 2}, {100, 1, 0}};
    for (const auto& [reduction, turns, charges] : kCases) {
        player.CooldownReductionBase.SetBaseValue(reduction);
        CastUntilItCoolsDown();
        EXPECT_FLOAT_EQ(bar.CooldownFill(talent), reduction < 100 ? 1 : 0) << "no overlay once nothing is left to wait";
        for (int left = turns; left > 0; --left) {
            // At a reduction of 100 this is still 1: nothing is left to wait, but the talent is
            // blocked until the next update.
            EXPECT_EQ(bar.TurnsLeft(talent), left);
            EXPECT_FALSE(bar.CanCast(kSlot));
            bar.UpdateCooldowns();
        }
        EXPECT_EQ(talent.ChargesLeft, charges) << reduction;
        ASSERT_TRUE(bar.CanCast(kSlot)) << reduction;
    }
    bar.Cast(kSlot);
    EXPECT_FALSE(bar.CanCast(kSlot));
    // With no charge left, a single cast is enough to start the cooldown again.
    EXPECT_EQ(bar.TurnsLeft(talent), 1);
}

TEST_F(TalentBarTest, CooldownCutShortRefillsTheCharges) {
    CastUntilItCoolsDown();
    // 9 is more than the 4 turns left, and heal was never cast, so the random choice has just this
    // talent to fall on.
    bar.ReduceCooldownOfRandomTalent(9);
    // Passes only if the cut gave back both charges.
    CastUntilItCoolsDown();
    EXPECT_EQ(talent.ChargesLeft, 0);
}

TEST_F(TalentBarTest, AddedChargeEndsTheCooldownWithThatOneCharge) {
    CastUntilItCoolsDown();
    TalentBar::AddTalentCharge(talent);
    bar.UpdateCooldowns();
    EXPECT_TRUE(bar.CanCast(kSlot));
    // The cooldown is over, yet the charges are not refilled to 2 as they are when it runs out by
    // itself.
    EXPECT_EQ(talent.ChargesLeft, 1);
}

}  // namespace
}  // namespace ninefold
