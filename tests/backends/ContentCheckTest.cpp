/*
 * Tests the content checker by spoiling a catalogue in one way at a time and looking for the
 * matching complaint in its report. Helpers find a record and hand it out for changing, and a
 * table pairs each expected text with the function that does the damage. The shipped content must
 * give an empty report, and an empty catalogue a complaint instead of a crash.
 */
#include "content_check/ContentCheck.h"

#include <gtest/gtest.h>

#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

template <class Record>
Record& Edit(const Record* record) {
    // Writing through the result is defined only if the record was not created const. The pointer
    // is not checked, so a lookup that found nothing must not be passed in.
    return *const_cast<Record*>(record);  // the catalogue is the test's own
}

TalentBase& TalentOf(Catalogue& c, TalentNames name) {
    return Edit(c.FindTalent(name));
}

BuffBase& BuffOf(Catalogue& c, BuffType type) {
    // The result of the search is used unchecked, so the catalogue must hold a buff of this type;
    // with several, the first is taken.
    return *std::ranges::find(c.buffBases, type, &BuffBase::Type);
}

Level& LevelOf(Catalogue& c, IDNames name) {
    return *std::ranges::find(c.AllLevels, name, &Level::IDName);
}

// Replaces all enchantments the item had. Both lists are set together so that the type and its
// level stay paired.
void Enchant(ItemBase& item, EnchantmentTypes type) {
    item.BaseEnchants = {type};
    item.BaseEnchantLevels = {1};
}

// Adds the talent behind those the enemy already has. The chance is fixed at 99, which is what the
// poison case below relies on for its complaint.
void Teach(EnemyBase& enemy, EnemyTalentNames name, int duration, int cooldown) {
    EnemyTalent& talent = enemy.talents.emplace_back();
    talent.TalentName = name;
    talent.Duration = duration;
    talent.Cooldown = cooldown;
    talent.ApplyChance = 99;
}

// Puts one problem on each line, so an empty string means that none was found.
std::string Report(const Catalogue& catalogue) {
    std::string report;
    for (const std::string& problem : CheckContent(catalogue)) report += problem + "\n";
    return report;
}

TEST(ContentCheck, ShippedContentIsSound) {
    // Comparing the text, not a count, makes a failure print every problem.
    EXPECT_EQ(Report(ShippedCatalogue()), "");
}

TEST(ContentCheck, AnEmptyCatalogueIsReportedWithoutACrash) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "the phoenix's egg is missing", Report(Catalogue{}));
}

TEST(ContentCheck, CatchesEachTrap) {
    using C = Catalogue;
    using enum TalentNames;
    // Lambdas without captures convert to plain function pointers, so each one must take all it
    // needs from the catalogue it is given.
    const struct {
        const char* problem;
        void (*spoil)(C&);
    } cases[] = {
        {"only weapons, have a WeapType", [](C& c) { c.itemBases[1].WeapType = WeaponTypes::Sword; }},
        {"entry 4: is not the starting gear", [](C& c) { c.itemBases[4].WeapType = WeaponTypes::Staff; }},
        {"entry 0: starting gear never gets", [](C& c) { Enchant(c.itemBases[0], EnchantmentTypes::health); }},
        {"Dented Cuirass: is worn with the look of the starting armour",
         [](C& c) {
             // Found by name, so the case does not depend on where the cuirass stands in the list;
             // entry 1 lends it the look.
             std::ranges::find(c.itemBases, "Dented Cuirass", &ItemBase::Name)->SpriteCategory =
                 c.itemBases[1].SpriteCategory;
         }},
        {"earthroot: does nothing in this slot", [](C& c) { Enchant(c.SpecialItems[0], EnchantmentTypes::earthroot); }},
        {"needs holy_damage beside it", [](C& c) { Enchant(c.itemBases[20], EnchantmentTypes::holy_damage_pct); }},
        {"primal has no values", [](C& c) { c.SpecialItems[0].SpecialDescription.clear(); }},
        {"the primal items go", [](C& c) { std::swap(c.SpecialItems[1], c.SpecialItems[2]); }},
        {"tiers above V", [](C& c) { c.itemBases[20].Tier = ItemTiers::VI; }},
        {"vorlin: is on no item",
         [](C& c) {
             // Both lists are emptied of enchantments, since a single item still bearing this one
             // would keep the complaint away.
             for (auto* list : {&c.itemBases, &c.SpecialItems}) {
                 for (auto& item : *list) item.BaseEnchants.clear();
             }
         }},
        {"heal: needs exactly one entry", [](C& c) { TalentOf(c, heal).talentName = smite; }},
        {"smoke_bomb: has no rule", [](C& c) { TalentOf(c, heal).talentName = smoke_bomb; }},
        {"backstab: SecondaryValues needs three", [](C& c) { TalentOf(c, backstab).SecondaryValues.clear(); }},
        {"last_breath: needs negative",
         [](C& c) {
             TalentOf(c, last_breath).PrimaryValues = {20, 30, 40};
         }},
        {"wild_magic: counts in hundredths",
         [](C& c) {
             // The same 20, 30, 40 serves the talents before and after this one too. What is wrong
             // with it depends on how a talent's values are read: by their sign, in hundredths or
             // as a multiplier.
             TalentOf(c, wild_magic).PrimaryValues = {20, 30, 40};
         }},
        {"plotting: is a multiplier",
         [](C& c) {
             TalentOf(c, plotting).PrimaryValues = {20, 30, 40};
         }},
        {"combo_master: lower is better",
         [](C& c) {
             // The values rise with the talent's level, from 2 to 4, where they ought to fall.
             TalentOf(c, combo_master).PrimaryValues = {2, 3, 4};
         }},
        {"overpower: gives a buff level",
         [](C& c) {
             TalentOf(c, overpower).SecondaryValues = {5, 10, 15};
         }},
        {"smite: <value> does not suit", [](C& c) { TalentOf(c, smite).DamageType = DamageTypes::Flat; }},
        {"BOW: needs two Base ultimates", [](C& c) { TalentOf(c, kill_shot).Base = false; }},
        {"exhaust: must not be Negative", [](C& c) { BuffOf(c, BuffType::exhaust).Negative = true; }},
        {"burn: its table must reach", [](C& c) { BuffOf(c, BuffType::burn).ValuePerLevel.resize(10); }},
        {"STR: must be 0 at level 0", [](C& c) { BuffOf(c, BuffType::STR).ValuePerLevel[0] = 1; }},
        {"ice_resist: must be 10 times", [](C& c) { BuffOf(c, BuffType::ice_resist).ValuePerLevel[4] = 41; }},
        {"slow: must stay well below", [](C& c) { BuffOf(c, BuffType::slow).ValuePerLevel[10] = 100; }},
        {"is used twice", [](C& c) { c.buffBases[0].Name = c.buffBases[1].Name; }},
        {"Damage: must stack", [](C& c) { c.talismans[0].StackValues = false; }},
        {"has the wrong EffectType", [](C& c) { c.curses[0].EffectType = EffectTypes::Blessing; }},
        {"ApplyChance is inverted", [](C& c) { Teach(c.enemies[0], EnemyTalentNames::poison, 0, 0); }},
        {"stealth: never ends", [](C& c) { Teach(c.enemies[0], EnemyTalentNames::stealth, 2, 3); }},
        {"first AppearsOnLevels", [](C& c) { c.enemies[0].AppearsOnLevels = {5}; }},
        {"the egg must do no damage", [](C& c) { Edit(c.PhoenixEgg).STR = 1; }},
        {"is named \"Phoenix\"", [](C& c) { Edit(LevelOf(c, IDNames::Firelands).boss).Name = "Firebird"; }},
        {"Castle: its boss must have one part",
         [](C& c) { LevelOf(c, IDNames::Castle).boss = LevelOf(c, IDNames::Swamp).boss; }},
        {"cannot be an ordinary enemy", [](C& c) { c.enemyBases.push_back(LevelOf(c, IDNames::SpiderNest).boss); }},
        {"Castle: needs five enemies of its own",
         [](C& c) { LevelOf(c, IDNames::Castle).Enemies = c.AllLevels[0].Enemies; }},
        {"nothing unlocks it",
         [](C& c) {
             // Clears the link in every achievement, so the case need not know which one unlocks
             // which item.
             for (auto& achievement : c.achievements) achievement.UnlocksItem = nullptr;
         }},
        {"rising thresholds",
         [](C& c) {
             // Equal thresholds are enough to break the rule, as 5 after 5 does not rise.
             c.achievements[0].UnlockValues = {5, 5};
         }},
        {"hats: entry 0 must be null", [](C& c) { std::swap(c.hats[0], c.hats[1]); }},
        {"must cost two of wood", [](C& c) { c.townUpgrades[0].ResourcesToUpgrade[1] = ResourceTypes::Gold; }},
        {"lists no new item", [](C& c) { ++c.townUpgrades[0].MaxLevel; }},
        {"a level that cannot be built", [](C& c) { c.itemBases[20].buildingLevelToUnlock = 5; }},
    };
    for (const auto& c : cases) {
        // Each case gets its own catalogue, so the damage of one cannot show up in the report of
        // the next.
        Catalogue catalogue = FreshCatalogue();
        c.spoil(catalogue);
        // Looks for a part of the report only, because one change can break several rules:
        // renaming heal to smite leaves no entry for the first and adds one to the second.
        EXPECT_PRED_FORMAT2(testing::IsSubstring, c.problem, Report(catalogue));
    }
}

}  // namespace
}  // namespace ninefold
