/*
 * Exercises talents, run effects and the panel that describes both, on one fixture that goes by
 * three alias names so that each group reports as its own suite. The tests act through talents,
 * effects, inventory and passives, then read the outcome from the player's stats, the hero's lists
 * or the panel's selection. Stats, equipment and lists belong to the shared hero, so the order of
 * steps inside a test matters.
 */
#include <gmock/gmock.h>

#include "support/HeroRig.h"

namespace ninefold {
namespace {

using TalentsTest = HeroRig;
using enum TalentNames;

TEST_F(TalentsTest, RankUpReplacesThePassivesModifiersAndStopsAtTheThirdRank) {
    const Talent& talent = Learn(agility, {3, 5, 8});
    // The value is read before each selection, so the 3 on the first pass comes from Learn itself.
    // The second pass expects 5, where adding modifiers up would give 3 + 5 = 8. The last two
    // selections find the top rank already reached and leave 8.
    for (const float dodge : {3, 5, 8, 8}) {
        EXPECT_EQ(player.BaseDodgeChance.Value(), dodge);
        talents.SelectTalent(agility);
    }
    EXPECT_EQ(talent.Level, kMaxTalentLevel);
    // Ranking up must not list the passive again, however often it is selected.
    EXPECT_EQ(hero.talents.passiveTalentList.size(), 1U);
}

TEST_F(TalentsTest, AugmentationIsOnlyLentUnlessTheTalentWasOwned) {
    TalentNamed(agility).PrimaryValues = {3, 5, 8};
    talents.AddAugmentTalent(agility);
    // A lent talent works at its top rank, so it gives the third value, 8, though the hero never
    // learned it.
    EXPECT_EQ(player.BaseDodgeChance.Value(), 8);
    talents.RemoveAugmentTalent(agility);
    EXPECT_EQ(player.BaseDodgeChance.Value(), 0);
    EXPECT_TRUE(hero.talents.passiveTalentList.empty());

    talents.SelectTalent(agility);
    talents.AddAugmentTalent(agility);
    talents.RemoveAugmentTalent(agility);
    // The owned talent survives the end of the loan and keeps the top rank's 8; it does not drop
    // back to a lower value.
    EXPECT_EQ(player.BaseDodgeChance.Value(), 8);
    EXPECT_EQ(hero.talents.passiveTalentList.size(), 1U);
}

TEST_F(TalentsTest, ShieldBonusNeedsBothTheTalentAndAShield) {
    TalentNamed(shield_knowledge).PrimaryValues = {1, 2, 7};
    TalentNamed(shield_knowledge).SecondaryValues = {10, 20, 30};
    talents.AddAugmentTalent(shield_knowledge);
    EXPECT_EQ(player.Armor(), 0);

    Wear(Gear(ItemType::Offhand));
    // With an offhand item worn, the third values apply: 7 armour, and 100 + 30 = 130 health.
    EXPECT_EQ(player.Armor(), 7);
    EXPECT_EQ(player.MaxHealth(), 130);
    // The flag sends the weapon to the off hand, where it pushes the shield out and ends the bonus
    // while the talent is still lent.
    inventory.EquipItem(Gear(ItemType::MainHand), true);
    EXPECT_EQ(player.Armor(), 0);

    // The shield goes back on first, so that the zero below comes from losing the talent and not
    // from a missing shield.
    Wear(Gear(ItemType::Offhand));
    talents.RemoveAugmentTalent(shield_knowledge);
    EXPECT_EQ(player.Armor(), 0);
    EXPECT_EQ(player.MaxHealth(), 100);
}

TEST_F(TalentsTest, RestoringBringsRanksIntoRangeAndSkipsRepeats) {
    TalentNamed(fireball).Charges = 2;
    // Rank 9 is brought down to 2, the last index of a talent's three values. The second call
    // names the same talent and is skipped whole: one slot remains, with rank 2 and cooldown 3 and
    // not the zeros.
    talents.RestoreTalent(fireball, 9, 3);
    talents.RestoreTalent(fireball, 0, 0);
    ASSERT_EQ(bar.Slots().size(), 1U);
    EXPECT_EQ(bar.Slots()[0]->Level, 2);
    EXPECT_EQ(bar.Slots()[0]->Cooldown, 3);
    // RestoreTalent takes no charges, so these are refilled from the talent's own Charges.
    EXPECT_EQ(bar.Slots()[0]->ChargesLeft, 2);
}

using RunEffectsTest = HeroRig;

TEST_F(RunEffectsTest, DrawsNeverRepeatAndStopAtTwenty) {
    int reportedCurses = 0;
    const Connection listener = game.events.AchievementValueUnlock.Connect([&](AchievementTypes type, int value) {
        if (type == AchievementTypes::Curses) reportedCurses = value;
    });
    // Fifteen draws yield twelve curses because none comes twice. Of the fifteen blessings that
    // follow, only 8 still fit, as 12 + 8 = 20.
    for (int i = 0; i < 15; ++i) effects.ApplyEffectOnThePlayer(EffectTypes::Curse);
    for (int i = 0; i < 15; ++i) effects.ApplyEffectOnThePlayer(EffectTypes::Blessing);
    effects.EnableSpecialEffect(EffectNames::GandalfBlessing);

    EXPECT_EQ(reportedCurses, 12);
    const auto listed = effects.GetActiveEffects();
    ASSERT_EQ(listed.size(), 20U);
    // The curses were drawn first, yet the list puts the 8 blessings at 0 to 7 and starts the
    // curses at 8.
    EXPECT_EQ(listed[7]->EffectType, EffectTypes::Blessing);
    EXPECT_EQ(listed[8]->EffectType, EffectTypes::Curse);
}

TEST_F(RunEffectsTest, ARestoreBringsBackBlessingsThenCursesWholeAndLeavesTheSpecialOneToTheItems) {
    // Every effect name is handed over, last one first, the special one included.
    std::vector<EffectNames> saved(EnumValues<EffectNames>.rbegin(), EnumValues<EffectNames>.rend());
    effects.RestoreEffects(saved);
    const auto& active = hero.effects.ActiveEffects();
    ASSERT_EQ(active.size(), 24U) << "past the cap of drawn effects";
    EXPECT_EQ(active[0]->EffectName, EffectNames::BlessMana);
    EXPECT_EQ(active[12]->EffectName, EffectNames::CurseMana);
    EXPECT_FALSE(hero.effects.IsActive(EffectNames::GandalfBlessing));
}

TEST_F(RunEffectsTest, TheSpecialBlessingIsListedButNoRuleSeesIt) {
    effects.RestoreEffects({EffectNames::GandalfBlessing, EffectNames::BlessStr});
    // A saved special blessing gives nothing by itself; it has to be earned again from the worn
    // items below.
    EXPECT_FLOAT_EQ(player.Intellect.Value(), 0);

    Wear(Gear(ItemType::MainHand, {}, WeaponTypes::Staff));
    inventory.EquipItem(Gear(ItemType::MainHand), true);
    EXPECT_FLOAT_EQ(player.Strength.Value(), 13);
    EXPECT_EQ(effects.GetActiveEffects().back()->EffectName, EffectNames::GandalfBlessing);
    // The list shows the special blessing last, but a query by name denies it, while an ordinary
    // blessing answers true.
    EXPECT_FALSE(hero.effects.IsEffectActive(EffectNames::GandalfBlessing));
    EXPECT_TRUE(hero.effects.IsEffectActive(EffectNames::BlessStr));
}

TEST_F(RunEffectsTest, StaffAndSwordEarnTheSpecialBlessingForGood) {
    Wear(Gear(ItemType::MainHand, {}, WeaponTypes::Staff));
    EXPECT_EQ(player.Intellect.Value(), 0);
    inventory.EquipItem(Gear(ItemType::MainHand), true);
    // Taking the second weapon away breaks the pair that earned the blessing, and the 10 intellect
    // stays.
    Wear(Gear(ItemType::Offhand));
    EXPECT_EQ(player.Intellect.Value(), 10);
}

using PassivePanelTest = HeroRig;

TEST_F(PassivePanelTest, WhatWasTappedStaysDescribedUntilTheNextTapAndAnEffectClicksOnce) {
    talents.SelectTalent(TalentNames::agility);
    effects.ApplyEffectOnThePlayer(EffectTypes::Curse);
    const std::string curse = hero.effects.ActiveEffects()[0]->Name;
    int clicks = 0;
    const Connection sounds =
        game.events.SoundPlayed.Connect([&](std::string_view name) { clicks += name == "Click"; });
    // Reads the selection afresh on each call and dereferences it, so it may be called only after
    // something was tapped.
    const auto described = [&] { return std::pair(passives.Selected()->list, passives.Selected()->name); };

    passives.Open();
    EXPECT_FALSE(passives.Selected());
    passives.PassiveSlotClicked(0);
    // Changing the tab leaves the talent's words in place, but slot 0 of the effects tab must not
    // look selected, and neither tap so far makes a click.
    passives.TabClicked(PassiveTabModes::Effects);
    EXPECT_EQ(described(), std::pair(PassiveTabModes::Talents, TalentNamed(TalentNames::agility).Name));
    EXPECT_FALSE(passives.IsSelected(0));
    EXPECT_EQ(clicks, 0);

    // A blessing that comes later takes the curse's slot, since blessings are listed first; the words stay the
    // curse's, and so does the mark.
    passives.PassiveSlotClicked(0);
    passives.Close();
    effects.ApplyEffectOnThePlayer(EffectTypes::Blessing);
    passives.Open();
    EXPECT_EQ(described(), std::pair(PassiveTabModes::Effects, curse));
    // ActiveEffects keeps the curse at 0 because it came first, whereas the panel's slots put the
    // blessing before it and show the curse at 1.
    EXPECT_EQ(passives.Selected()->description, hero.effects.ActiveEffects()[0]->Description);
    // Reopening returns to the talents tab even though the words still describe an effect.
    EXPECT_EQ(passives.Mode(), PassiveTabModes::Talents);
    passives.TabClicked(PassiveTabModes::Effects);
    EXPECT_FALSE(passives.IsSelected(0));
    EXPECT_TRUE(passives.IsSelected(1));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ninefold
