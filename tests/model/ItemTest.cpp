/*
 * Pins down how item numbers, item texts, enchantment rolls and the run score come out, by
 * building small values in code and comparing exact results. Most tests start from one sword base,
 * turn it into an item with Item::Equipable and then read damage or the two generated texts. The
 * roll test instead runs a second generator alongside the real one, so it fixes the order of
 * random draws as well as their outcome. Expected strings are compared character by character,
 * including spaces and line ends.
 */
#include "model/Item.h"

#include <gtest/gtest.h>

#include "model/Consumables.h"
#include "model/Enchantments.h"
#include "model/GameEvents.h"
#include "model/ItemTexts.h"
#include "model/RunStatistics.h"

namespace ninefold {
namespace {

using enum EnchantmentTypes;

// Returns a fresh base on each call, so a test can add enchantments to its own copy without
// touching another test.
ItemBase Longsword() {
    return {.Name = "Longsword",
            .WeapType = WeaponTypes::Sword,
            .BaseAttribute = BaseAttributes::Damage,
            .BaseAttributeValue1 = 5,
            .BaseAttributeValue2 = 8};
}

TEST(Item, UpgradesSpecialTypesAndCursesRaiseItsNumbers) {
    ItemBase base = Longsword();
    EXPECT_EQ(Item::Equipable(base, {}, {}, 2, SpecialItemTypes::None).BaseDamageMin(3), 9);

    // The level 3 health enchantment appears in the text as +112, so the text shows the worked-out
    // amount and not the level.
    const Item ancient = Item::Equipable(base, {}, {{3, health}}, 2, SpecialItemTypes::Ancient);
    EXPECT_EQ(ancient.BaseDamageMin(0), 15);
    EXPECT_EQ(ancient.Description, "+112 health\n");
    // The special type goes in front of the name in its own colour tag, and the upgrade count goes
    // behind it.
    EXPECT_EQ(ancient.Name(), "<color=#BD5844>ancient </color>Longsword +2");

    base.BaseEnchants = {curseeater};
    base.BaseEnchantLevels = {1};
    // Upgrade 0 and no special type leave curseeater as the source of the gain: the maximum of 8
    // rises by 30 to 38 for an argument of 3.
    EXPECT_EQ(Item::Equipable(base, {}, {}, 0, SpecialItemTypes::None).BaseDamageMax(3), 38);

    const ItemBase plate{.Type = ItemType::Armor, .ArmorType = ArmorTypes::Heavy, .BaseAttributeValue1 = 10};
    EXPECT_EQ(Item::Equipable(plate, {}, {}, 1, SpecialItemTypes::Primal).BaseArmor(), 22);
}

// AdditionalInfo holds the texts of the fixed enchantments and Description those of the rolled
// ones. The special description takes the place of doomblade's own line, while fire_damage, second
// in the list, keeps its line.
TEST(Item, TextsFollowAnUpgradeAndTheSpecialDescriptionStandsForTheFirstFixedEnchantment) {
    ItemBase base = Longsword();
    base.SpecialDescription = "Curses its victim";
    base.BaseEnchants = {doomblade, fire_damage};
    base.BaseEnchantLevels = {1, 1};
    Item item = Item::Equipable(base, {}, {{9, Strength}}, 0, SpecialItemTypes::None);

    GameEvents events;
    item.UpgradeItem(2, events);
    EXPECT_EQ(item.AdditionalInfo, "Curses its victim\n+24% fire damage\n");
    EXPECT_EQ(item.Description, "+10 Strength\n");
    // Strength is on the item as a rolled enchantment, yet the lookup returns null, so a null here
    // does not mean that the item lacks the enchantment.
    EXPECT_EQ(item.HasEnchantment(Strength), nullptr);
}

TEST(ItemTexts, StatLines) {
    EXPECT_EQ(SetStatText(0.5f, lifesteal), "+0.5% lifesteal\n");
    EXPECT_EQ(SetStatText(20, strength_pct), "+20% strength \n");
    // A value of 0 drops the number but keeps the plus sign and the space.
    EXPECT_EQ(SetStatText(0, earthroot), "+ earthroot\n");
}

TEST(Consumables, TextsShowTheNumbersReallyApplied) {
    Random random;
    EXPECT_EQ(CreatePotion(PotionTypes::fire, 3, 2)->Description,
              "Drink to gain 60 fire resist or throw at enemy to apply 12 burn on it  for 3 turns");
    EXPECT_EQ(CreatePotion(PotionTypes::inte, 2, 3)->Description, "Drink to gain 6 Intellect for 3 turns");
    // The number passed in is not the number shown: 2 gives 1% lifesteal.
    EXPECT_EQ(CreateEnchantScroll(lifesteal, 2, random)->Description, "Increases lifesteal by 1%");
    EXPECT_EQ(CreateEnchantScroll(mana_per_kill, 1, random)->name, "scroll of mana per kill");
}

// The mirror starts from the same seed and repeats by hand the draws that a roll is expected to
// make. Its calls sit inside the expectations, so the order of these lines is itself what is
// tested; moving one breaks the comparison.
TEST(Enchantments, DrawInAFixedOrderSoThatASeedGivesTheSameItem) {
    ItemBase base{.Type = ItemType::Armor,
                  .ArmorType = ArmorTypes::Light,
                  .BaseRandomEnchants = 1,
                  .BaseEnchants = {blaze},
                  .BaseEnchantLevels = {4}};
    for (int seed = 0; seed < 300; ++seed) {
        Random random(seed);
        Random mirror(seed);
        Item item = Item::Equipable(base);
        Enchantments::AddEnchantment(item, Enchantments::kRollCount, 0, random);

        // First draw: up to 78 percent gives level 1. The second picks the type, with 0 standing
        // for Dexterity, and the third decides whether there are further enchantments at all.
        EXPECT_EQ(item.baseRandomEnchantments.at(0).Level == 1, mirror.Percent() <= 78);
        EXPECT_EQ(item.baseRandomEnchantments.at(0).Type == Dexterity, mirror.Range(0, 3) == 0);
        EXPECT_EQ(item.Enchantments.empty(), mirror.Percent() <= 65);
        // Two draws go to each added enchantment and one more follows in any case, so an item with
        // none uses 1 and an item with two uses 5.
        for (std::size_t draw = 0; draw < 2 * item.Enchantments.size() + 1; ++draw) mirror.Percent();
        // Equal next numbers show that both generators have used up the same amount of randomness.
        // An extra draw in the roll would shift everything generated after it from the same seed.
        EXPECT_EQ(random.Range(0, 1 << 30), mirror.Range(0, 1 << 30));
    }
}

TEST(Enchantments, MergingStopsAtLevelTen) {
    Item item = Item::Equipable(Longsword(), {}, {{9, Strength}}, 0, SpecialItemTypes::None);
    Enchantments::Merge(item, {2, Strength});
    Enchantments::Merge(item, {2, mana});
    // 9 + 2 would be 11 and is held at 10. Mana was not on the item yet, so it is appended with
    // its own level.
    EXPECT_EQ(item.Enchantments, (std::vector<Enchantment>{{10, Strength}, {2, mana}}));
}

TEST(RunStatistics, Score) {
    RunStatistics run{.EnemiesKilled = 10, .EliteEnemiesKilled = 2, .ItemsCrafted = 3, .TotalSecretsDiscovered = 1};
    EXPECT_EQ(run.CalculatePlayerScore(), 31);
    run.SacrificialRoomsCleared = 4;
    run.BeastKilled = true;
    // Four cleared rooms and the killed beast add 102 together; the test fixes their sum, not the
    // share of either.
    EXPECT_EQ(run.CalculatePlayerScore(), 133);
}

}  // namespace

}  // namespace ninefold
