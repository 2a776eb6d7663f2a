/*
 * Covers what a hero gains by growing: the talents offered at a level-up, the skill tracks that
 * fill through fighting, and the class that follows from the skills. The offer tests open a known
 * set of talents, shape it by locking or learning some, and compare the offer position by
 * position. The track tests restore chosen progress and then trigger a check through
 * UpdateSkillProg. Both go through the shared hero rig, where a full Level track opens the
 * level-up panel.
 */
#include <gmock/gmock.h>

#include <set>

#include "progression/HeroClass.h"
#include "progression/TalentTexts.h"
#include "support/HeroRig.h"

namespace ninefold {
namespace {

using enum TalentTypes;
using testing::ElementsAre;

// Fixture in which the pool of talents is fully known. It closes everything first and then opens
// six places in every tree, 0 to 3 ordinary and 4 and 5 ultimate, so what a test expects does not
// depend on the levels and flags in the catalogue.
class LevelUpTest : public HeroRig {
protected:
    // Every tree gets four ordinary talents and two ultimates, all open from the first level.
    LevelUpTest() {
        UnlockTalentsInTown(false);
        for (const TalentTypes tree : EnumValues<TalentTypes>) {
            for (int place = 0; place < 6; ++place) {
                At(tree, place).Ultimate = place >= 4;
                At(tree, place).LevelToUnlock = 0;
                Unlock(tree, place, true);
            }
        }
    }

    // Goes from the catalogue's entry by name to the talent of this run, so changes made through
    // it are seen by the offer.
    Talent& At(TalentTypes tree, int place) { return TalentNamed(catalogue.allTalents[tree][place].talentName); }

    // Sets both flags together. An offer needs both: clearing TalentsEnabled alone is enough to
    // keep a talent out.
    void Unlock(TalentTypes tree, int place, bool unlocked) {
        game.TalentsUnlocked[IndexOf(tree)][place] = unlocked;
        game.TalentsEnabled[IndexOf(tree)][place] = unlocked;
    }

    // Reduces an offer to its trees and keeps empty positions as nullopt, so that positions can
    // still be compared.
    static std::vector<std::optional<TalentTypes>> Trees(const TalentOffer& offer) {
        std::vector<std::optional<TalentTypes>> trees;
        for (const Talent* talent : offer) trees.push_back(talent ? std::optional(talent->talentType) : std::nullopt);
        return trees;
    }
};

TEST_F(LevelUpTest, OfferComesFromTheTwoStrongestTreesAndLeavesOutWhatCannotBeLearned) {
    player.Daggers.SetBaseValue(5);
    player.Bows.SetBaseValue(3);
    // One talent is barred for each reason: this one is fully learned, the next needs level 2
    // while the offer is for level 1, and the third is disabled. Three dagger and two bow talents
    // are left, exactly enough for five positions.
    talents.RestoreTalent(At(DAGGER, 0).talentName, kMaxTalentLevel, 0);
    At(BOW, 0).LevelToUnlock = 2;
    game.TalentsEnabled[IndexOf(BOW)][1] = false;
    // The draw is random within a tree, so it is repeated; the pattern of trees must hold every
    // time, while the talents may change places.
    for (int i = 0; i < 20; ++i) {
        const TalentOffer offer = SelectNumberOfTalents(run, 1);
        EXPECT_THAT(Trees(offer), ElementsAre(DAGGER, DAGGER, BOW, DAGGER, BOW));
        EXPECT_THAT(offer, testing::UnorderedElementsAre(&At(DAGGER, 1), &At(DAGGER, 2), &At(DAGGER, 3), &At(BOW, 2),
                                                         &At(BOW, 3)));
    }
}

TEST_F(LevelUpTest, ShortTreeIsToppedUpFromTheOthers) {
    player.Swords.SetBaseValue(5);
    // Leaves SWORD with a single ordinary talent, so its other positions have to be filled from
    // elsewhere.
    for (const int place : {1, 2, 3}) Unlock(SWORD, place, false);
    const TalentOffer offer = SelectNumberOfTalents(run, 1);
    EXPECT_EQ(offer[0], &At(SWORD, 0));
    EXPECT_THAT(offer, testing::Each(testing::NotNull()));
    // A set drops duplicates, so equal sizes mean that no talent is offered twice.
    EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), offer.size());
}

TEST_F(LevelUpTest, UltimatesFollowTheClass) {
    const auto none = std::nullopt;
    // Warrior draws on one tree, and its two ultimates fill positions 0 and 2. The rest stay empty
    // instead of being topped up.
    EXPECT_THAT(Trees(SelectUltimateTalent(run, Classes::Warrior)), ElementsAre(SWORD, none, SWORD, none, none));
    EXPECT_THAT(Trees(SelectUltimateTalent(run, Classes::Templar)),
                ElementsAre(HOLY_MAGIC, none, POLEARM, HOLY_MAGIC, POLEARM));
    const TalentOffer offer = SelectUltimateTalent(run, Classes::Adventurer);
    // The Adventurer gets the talents with ID 4 in the first three positions, and the fourth is
    // empty.
    for (const int position : {0, 1, 2}) EXPECT_EQ(offer[position]->ID, 4);
    EXPECT_FALSE(offer[3]);
}

TEST_F(LevelUpTest, UltimateAtTheHighestRankIsOfferedOnlyWhenAnItemLendsIt) {
    Talent& lent = At(SWORD, 5);
    lent.Name = "Lent";
    lent.Description = "<value>";
    lent.PrimaryValues = {1, 2, 3};
    lent.PerLevelScaling = 0.5f;
    // With the first sword ultimate at its highest rank, the lent one is all that SWORD can still
    // offer. Position 2, a sword position for a Warrior, must therefore go to another tree.
    talents.RestoreTalent(At(SWORD, 4).talentName, kMaxTalentLevel, 0);
    talents.AddAugmentTalent(lent.talentName);

    levelUp.LevelupPlayer(10, Classes::Warrior);
    ASSERT_EQ(levelUp.Offer()[0], &lent);
    EXPECT_NE(levelUp.Offer()[2]->talentType, SWORD);
    EXPECT_EQ(SelectedTalentName(lent), "Lent   lv1");
    // The lent talent is described as a first rank: lv1, with the first of its three primary
    // values.
    EXPECT_EQ(SelectedTalentDesc(lent), "1 (x0.5 per player level)");
    levelUp.Confirm();
    // Confirming makes the loan the hero's own talent, at rank 0 and no longer marked as coming
    // from an item.
    EXPECT_EQ(lent.Level, 0);
    EXPECT_FALSE(lent.FromItem);
}

// One talent is open and has three ranks, numbered 0 to 2. Four levels are queued, so three
// confirmations use it up and the fourth level finds nothing to offer; the panel must then close
// by itself. Level 13 may not open it again.
TEST_F(LevelUpTest, QueuedLevelsEachGiveOneChoiceUntilNothingIsLeft) {
    UnlockTalentsInTown(false);
    Unlock(BOW, 1, true);
    for (const int level : {9, 10, 11, 12}) levelUp.LevelupPlayer(level, Classes::Warrior);
    for (const int rank : {0, 1, 2}) {
        ASSERT_TRUE(levelUp.CanConfirm());
        levelUp.Confirm();
        EXPECT_EQ(At(BOW, 1).Level, rank);
    }
    EXPECT_TRUE(panels.Empty());
    levelUp.LevelupPlayer(13, Classes::Warrior);
    EXPECT_TRUE(panels.Empty());
}

TEST_F(LevelUpTest, TrainersOpenTheLastPositions) {
    game.ChoiceTalentUnlocked = 1;
    levelUp.LevelupPlayer(1, Classes::Adventurer);
    levelUp.Select(3);
    // A value of 1 opens index 3 but not index 4, so this second selection must be ignored.
    levelUp.Select(4);
    const Talent* chosen = levelUp.Offer()[3];

    levelUp.Confirm();
    // Had index 4 been accepted, Confirm would have taken that talent and this one would still be
    // locked.
    EXPECT_TRUE(chosen->Unlocked);
}

using SkillsTest = HeroRig;

TEST_F(SkillsTest, AttacksAndCastsFillTheTracks) {
    SkillTracks roomy;
    // The goal of 100,000 is out of reach, so no track levels up and loses progress during the
    // test.
    roomy.fill({0, 100'000});
    skills.Restore(roomy, Classes::Adventurer);
    statistics.CurrentLevel = 2;
    skills.UpgradeSkill(WeaponTypes::Sword, WeaponSpeed::Normal);
    skills.UpgradeSkill(WeaponTypes::Staff, WeaponSpeed::Slow);
    for (const int amount : {0, -4, 1000, 999}) skills.AddXP(amount);
    skills.UpdateSkillProg(SkillType::Daggers, 7);
    skills.UpdateSkillProg(SkillType::Strength, 7);

    std::vector<int> progress;
    for (const SkillTrack& track : skills.Tracks()) progress.push_back(track.Prog);
    // The first entry is the Level track. 2997 is 3 * 999, so the amounts 0, -4 and 1000 add
    // nothing; 15 and 21 come from the two UpgradeSkill calls.
    EXPECT_THAT(progress, ElementsAre(15 + 21 + 2997, 5, 5, 6, 2, 0, 2, 2, 2, 0, 7));
}

// A check moves a track up by at most one level, takes the old goal off the progress and then
// raises the goal, even if the surplus would be enough for the next level.
TEST_F(SkillsTest, TrackGainsOneLevelPerCheckAndKeepsItsSurplus) {
    SkillTracks tracks = skills.Tracks();
    tracks[SkillType::Strength] = {250, 100};
    tracks[SkillType::Level] = {1003, 1002};
    skills.Restore(tracks, Classes::Adventurer);

    // An amount of 0 adds nothing but still checks the tracks, including those other than Swords.
    skills.UpdateSkillProg(SkillType::Swords, 0);
    // 250 - 100 = 150, and the goal grows by half from 100 to 150.
    EXPECT_EQ(skills.Tracks()[SkillType::Strength], (SkillTrack{150, 150}));
    // 1003 - 1002 = 1, and the goal grows by a quarter: 1252.5, cut to 1252.
    EXPECT_EQ(skills.Tracks()[SkillType::Level], (SkillTrack{1, 1252}));
    EXPECT_TRUE(panels.IsTop(RunPanels::LevelUp));
    skills.UpdateSkillProg(SkillType::Swords, 0);
    // Progress equal to the goal is enough: 150 of 150 gives the second level, and the goal
    // becomes 225.
    EXPECT_EQ(skills.Tracks()[SkillType::Strength], (SkillTrack{0, 225}));
    EXPECT_EQ(player.Strength.Value(), 2);
}

// Swords and Bows now tie at 2. The label falls back to Adventurer while the class stays Warrior,
// so neither can be worked out from the other.
TEST_F(SkillsTest, EvenSkillsKeepTheClassButNotItsLabel) {
    player.Swords.SetBaseValue(2);
    skills.UpdateSkillProg(SkillType::Swords, 12);
    EXPECT_EQ(skills.ClassLabel(), "Warrior");

    player.Bows.SetBaseValue(2);
    player.Daggers.SetBaseValue(1);
    skills.UpdateSkillProg(SkillType::Daggers, 12);
    EXPECT_EQ(skills.ClassLabel(), "Adventurer");
    EXPECT_EQ(skills.CurrentClass(), Classes::Warrior);
}

TEST(HeroClassTest, EveryClassFollowsFromItsOwnTrees) {
    for (const Classes heroClass : EnumValues<Classes>) {
        TreeSkills skills{};
        int value = 5;
        // The values fall from 5 in the order TreesOf lists the trees, with trees not listed left
        // at 0. The order matters, since the first tree must be the strongest.
        for (const TalentTypes tree : TreesOf(heroClass)) skills[tree] = value--;
        EXPECT_EQ(DeriveClass(skills), heroClass);
    }
}

}  // namespace
}  // namespace ninefold
