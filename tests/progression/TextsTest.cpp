/*
 * Checks the words and numbers shown to the player: talent descriptions with their placeholders
 * filled in, the weapon a talent asks for, the character sheet and the unit panel. The numbers
 * depend on the hero's stats, so a test sets those first and then compares whole strings. Colour
 * tags are stripped where only the text matters.
 */
#include <gmock/gmock.h>

#include <regex>

#include "progression/CharacterStatsController.h"
#include "progression/TalentTexts.h"
#include "support/HeroRig.h"

namespace ninefold {
namespace {

using TextsTest = HeroRig;

// Removes opening and closing colour tags and keeps what stands between them; other tags would
// stay.
std::string Plain(const std::string& richText) {
    return std::regex_replace(richText, std::regex("</?color[^>]*>"), "");
}

TEST_F(TextsTest, TalentsShowTheNumbersThatTheHeroWouldGet) {
    player.BaseAbilityPower.SetBaseValue(30);
    player.FireDamage.SetBaseValue(10);
    player.Level.SetBaseValue(7);
    Talent talent{{.UsageType = UsageTypes::ATTACKING,
                   .APScalling = 0.5f,
                   .Value1Attr = DamageAttributes::Fire,
                   .Value2Attr = DamageAttributes::Physical,
                   .PrimaryValues = {20, 21, 22},
                   .SecondaryValues = {150, 151, 152}}};
    // Ability power adds 30 * 0.5 = 15 and fire adds 10%. Row one: (20 + 15) * 1.1 = 38.5, shown
    // as 38. Row two first multiplies by 0.5 * level 7 = 3.5: (70 + 15) * 1.1 = 93.5, and 150 *
    // 3.5 = 525. Weapon rows take a share of 10 to 20 damage: 20% is 2 to 4, so 17 to 19 with
    // ability power and 18 to 20 with fire.
    const struct {
        DamageTypes type;
        float scaling;
        const char* description;
        std::string expected;
    } kCases[] = {
        {DamageTypes::Flat, 0, "<value>, <value2>", "38, 150"},
        {DamageTypes::Flat, 0.5f, "<value>, <value2>", "93, 525"},
        {DamageTypes::WeaponPercent, 0, "<value>% weapon, <value2>% weapon", "18-20, 30-45"},
        {DamageTypes::WP_WP, 0, "<value>% weapon, <value2>% weapon", "18-20, 30-45"},
        {DamageTypes::WP_Flat, 0.5f, "<value>% weapon, <value2>", "18-20, 150"},
        {DamageTypes::Flat_WP, 0, "<value>, <value2>% weapon", "22, 30-45"},
    };
    for (const auto& row : kCases) {
        talent.DamageType = row.type;
        talent.PerLevelScaling = row.scaling;
        talent.Description = row.description;
        EXPECT_EQ(Plain(DescribeActiveTalent(talent, run)), row.expected + "\n(+15 ability dmg)(+10% fire dmg)");
    }
    talent.Description = "<value>, <value2>";
    // A passive adds the 15 to both values, 150 + 15 = 165, and pays no heed to the damage type
    // left over from the last row, which gave 22.
    EXPECT_EQ(Plain(DescribePassiveTalent(talent, run)), "38, 165");
    // The text for a rank holds the bare third values, without the hero's bonuses.
    EXPECT_EQ(DescribeAtRank(talent, kMaxTalentLevel), "22, 152");
}

TEST_F(TextsTest, NoShippedTalentKeepsAPlaceholder) {
    for (const TalentNames name : EnumValues<TalentNames>) {
        const Talent& talent = TalentNamed(name);
        const auto describe = talent.Usage == Usages::ACTIVE ? DescribeActiveTalent : DescribePassiveTalent;
        // The search leaves out the closing bracket so that it catches both <value> and <value2>.
        EXPECT_THAT(describe(talent, run) + SelectedTalentDesc(talent), testing::Not(testing::HasSubstr("<value")));
    }
}

TEST_F(TextsTest, ATalentOfAnotherWeaponNamesTheWeaponItNeeds) {
    // An empty text means that the worn weapon will do. The dagger tree also accepts a polearm,
    // and a buff asks for no weapon whatever its tree.
    const struct {
        TalentTypes tree;
        UsageTypes usage;
        WeaponTypes worn;
        std::string expected;
    } kCases[] = {
        {TalentTypes::BOW, UsageTypes::ATTACKING, WeaponTypes::Sword, "Needs a bow"},
        {TalentTypes::DAGGER, UsageTypes::ATTACKING, WeaponTypes::Staff, "Needs a sword, dagger or polearm"},
        {TalentTypes::DAGGER, UsageTypes::ATTACKING, WeaponTypes::Polearm, ""},
        {TalentTypes::BOW, UsageTypes::BUFF, WeaponTypes::Dagger, ""},
    };
    for (const auto& row : kCases) {
        Wear(Gear(ItemType::MainHand, {}, row.worn));
        Talent talent{{.UsageType = row.usage, .talentType = row.tree}};
        EXPECT_EQ(WeaponNeed(talent, run), row.expected) << NameOf(row.worn);
    }
}

TEST_F(TextsTest, InfoModeOutlastsTheRun) {
    description.InfoModeBtnClicked();
    // A newly built description sees the mode, so it must be kept outside the object that was
    // clicked.
    EXPECT_TRUE(UnitDescription(run).InfoModeOn());
}

TEST_F(TextsTest, SheetCapsAResistanceThatTheUnitDescriptionShowsWhole) {
    player.FireResistBase.SetBaseValue(90);
    const CharacterStatsController sheet(player);
    // The sheet stops at 75, while the panel below shows the full 90%.
    EXPECT_EQ(sheet.Text(SheetStats::fireRes), "75");
    EXPECT_EQ(sheet.Text(SheetStats::damage), "10 - 20");

    const BuffBase base{.Name = "Burn", .Description = "Takes <i>"};
    player.buffs.push_back(std::make_shared<Buff>(Buff{.Base = &base, .Value = 4, .Charges = 3}));
    description.ShowUnitInfoPanel(player);
    ASSERT_EQ(description.Info().Defences.size(), 1U);
    EXPECT_EQ(description.Info().Defences[0].Value, "90%");
    // The placeholder becomes value times charges, 4 * 3 = 12.
    EXPECT_EQ(description.Info().Buffs.at(0).Description, "Takes 12");
}

}  // namespace
}  // namespace ninefold
