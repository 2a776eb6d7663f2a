/*
 * Checks the arithmetic under the hero's numbers: how a stat combines its modifiers, how a
 * modifier is taken off again by its source, and how the integer helpers behave at their limits.
 * The stat tests add modifiers in a mixed order and compare the final value, so the result must
 * depend on the modifier types and not on the order of adding. The last test covers the conversion
 * between enum values, names and numbers.
 */
#include "model/UnitStat.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/Numbers.h"

namespace ninefold {
namespace {

TEST(UnitStat, AppliesFlatsThenSummedPercentsThenFactorsInAnyOrderOfAdding) {
    UnitStat stat(10);
    stat.AddModifier({0.5f, StatModType::PercentMult});
    stat.AddModifier({0.2f, StatModType::PercentAdd});
    stat.AddModifier({5, StatModType::Flat});
    stat.AddModifier({0.3f, StatModType::PercentAdd});
    // (10 + 5) * (1 + 0.2 + 0.3) * 1.5 = 33.75.
    EXPECT_FLOAT_EQ(stat.Value(), 33.75f);

    stat.AddModifier({0.5f, StatModType::PercentMult});
    // UpdateBaseValue adds to the base and does not replace it: (15 + 5) * 1.5 * 1.5 * 1.5 = 67.5.
    stat.UpdateBaseValue(5);
    EXPECT_FLOAT_EQ(stat.Value(), 67.5f);
}

TEST(UnitStat, RemovesExactlyTheModifiersOfOneSource) {
    const Source ring = Source::Unique();
    UnitStat stat;
    stat.AddModifier({1, StatModType::Flat, ring});
    stat.AddModifier({2, StatModType::Flat, Source::Unique()});
    stat.AddModifier({4, StatModType::Flat});
    stat.AddModifier({1, StatModType::PercentAdd, ring});

    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(ring));
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(ring));
    // 2 + 4 remain. Had the ring's +100% stayed behind, the result would be 12.
    EXPECT_EQ(stat.Value(), 6);
}

TEST(Numbers, SaturateInsteadOfOverflowing) {
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(SaturatingAdd(kMost, 1), kMost);
    EXPECT_EQ(AddPercent(kMost / 2, 400), kMost);
    EXPECT_EQ(Truncate(-1e20f), std::numeric_limits<int>::min());
    // NaN has no nearest integer, so it is mapped to 0 and not to a limit.
    EXPECT_EQ(Truncate(std::numeric_limits<float>::quiet_NaN()), 0);
    // -4.5 is cut towards zero, not rounded down to -5.
    EXPECT_EQ(PercentOf(-15, 30), -4);
}

TEST(Enum, NamesAndNumbersComeFromTheOneList) {
    EXPECT_EQ(NameOf(StatModType::PercentAdd), "PercentAdd");
    EXPECT_EQ(EnumFromName<StatModType>("PercentMult"), StatModType::PercentMult);
    // Flat has the number 100, so numbers are not positions in the list; 101 belongs to no value
    // and gives an empty result.
    EXPECT_EQ(EnumFromNumber<StatModType>(100), StatModType::Flat);
    EXPECT_FALSE(EnumFromNumber<StatModType>(101));
}

}  // namespace

}  // namespace ninefold
