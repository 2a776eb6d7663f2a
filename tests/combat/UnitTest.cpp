/*
 * Checks the numbers that fights rest on: stats derived from base values, talents and weapons, the
 * scaling of enemies, the way buffs stack, replace one another, run out or are refused, and the
 * way levels follow one another. Tests of the hero set base values or put buffs on and compare the
 * derived value, which reflects both. Tests of refused buffs also watch the achievement events,
 * which fire apart from the buff itself.
 */
#include "support/Arena.h"

namespace ninefold {
namespace {

using Units = ArenaTest;
using Buffs = ArenaTest;

TEST_F(Units, DerivedValuesHaveTheirCaps) {
    player.Dexterity.SetBaseValue(45);
    player.BaseDodgeChance.SetBaseValue(10);
    player.BaseCriticalChance.SetBaseValue(90);
    player.FireResistBase.SetBaseValue(90);
    player.IceResistBase.SetBaseValue(-20);
    player.CooldownReductionBase.SetBaseValue(130);
    // The capped values are dodge at 50, fire resistance at 75 and cooldown reduction at 100.
    // Critical chance may pass 100, and a resistance may be negative.
    EXPECT_EQ(player.DodgeChance(), 50);
    EXPECT_EQ(player.ExtraTurnChance(), 45);
    EXPECT_EQ(player.CriticalChance(), 112);
    EXPECT_EQ(player.Resist(DamageAttributes::Fire), 75);
    EXPECT_EQ(player.Resist(DamageAttributes::Ice), -20);
    EXPECT_EQ(player.CooldownReduction(), 100);
}

TEST_F(Units, TalentsAndRunEffectsShapeHealthAndMana) {
    player.Strength.SetBaseValue(10);
    player.Intellect.SetBaseValue(10);
    EXPECT_EQ(player.MaxHealth(), 150);
    Learn(TalentNames::fortitude, 1);
    EXPECT_EQ(player.MaxHealth(), 200);
    hero.effects.Add(*game.catalogue.FindRunEffect(EffectNames::CurseMana));
    EXPECT_EQ(player.MaxMana(), 140);
    hero.effects.Add(*game.catalogue.FindRunEffect(EffectNames::BlessMana));
    // 182 is 140 times 1.3, so the blessing works on what the curse has left.
    EXPECT_EQ(player.MaxMana(), 182);
}

TEST_F(Units, StaffsTakeIntellectAndOtherWeaponsStrength) {
    player.Strength.SetBaseValue(5);
    player.Intellect.SetBaseValue(30);
    EXPECT_EQ(player.DamageMin(), 15);
    const BuffPtr morale = Put(player, BuffType::increased_morale, 30);
    // A rise of 30% on 15 gives 19.5, which is cut to 19.
    EXPECT_EQ(player.DamageMin(), 19);
    BuffController::RemoveBuffFromUnit(player, morale);
    Wield(WeaponTypes::Staff);
    // Both weapons leave 10 once the stat is taken off: 15 less 5 Strength, 40 less 30 Intellect.
    // The dagger in the other hand then adds 5.
    EXPECT_EQ(player.DamageMax(), 40);
    Enchant(EquipmentSlots::Offhand, EnchantmentTypes::primal).WeapType = WeaponTypes::Dagger;
    EXPECT_EQ(player.DamageMax(), 45);
}

TEST_F(Units, OnlyPermanentGainsJoinTheSavedBase) {
    player.Strength.SetBaseValue(2);
    player.AddPermanentGain(player.Strength, 3);
    Put(player, BuffType::STR, 10);
    EXPECT_EQ(player.Strength.Value(), 15);
    // The value in play is 2 + 3 + 10, but the buff's 10 must not be saved, or it would become
    // permanent.
    EXPECT_EQ(player.BaseWithPermanentGains(player.Strength), 5);
}

TEST(Enemies, ScaleAsElitesPhoenixesAndOnTheSacrificialPath) {
    EnemyBase base = Dummy(400, 10);
    base.AppearsOnLevels = {2};
    base.SpecialName = SpecialNames::Phoenix;
    // An elite gets a fifth more of both, 10 to 12 and 400 to 480, and a phoenixPower of 3 triples
    // them. At path level 500 the result stops at the largest int instead of wrapping round.
    const struct {
        Spawn spawn;
        int damage;
        int health;
    } cases[] = {
        {{}, 10, 400},
        {{.elite = EliteTypes::Fire}, 12, 480},
        {{.phoenixPower = 3}, 30, 1200},
        {{.sacrificialLevel = 0, .phoenixPower = 3}, 44, 1900},
        {{.sacrificialLevel = 3}, 88, 9500},
        {{.sacrificialLevel = 500}, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
    };
    for (const auto& [spawn, damage, health] : cases) {
        const Enemy enemy(base, spawn);
        EXPECT_EQ(enemy.DamageMin(), damage);
        EXPECT_EQ(enemy.CurrentHealth(), health);
    }
}

TEST_F(Buffs, WeakenAndProvokeAnEnemy) {
    Fight({Dummy(100, 20)});
    Put(Foe(0), BuffType::reduce_damage, 50);
    EXPECT_EQ(Foe(0).DamageMin(), 10);
    Put(Foe(0), BuffType::challenge, 50);
    EXPECT_EQ(Foe(0).DamageMin(), 12);
}

TEST_F(Buffs, StackAcrossSourcesAndReplaceWithinOne) {
    const auto strengthen = [&](Source source, int value) {
        combat.buffs.ApplyBuffOnUnit(&player, &player, BuffType::STR,
                                     {.duration = 1, .source = source, .value = value});
        return player.Strength.Value();
    };
    const Talent& first = Learn(TalentNames::massacre);
    EXPECT_EQ(strengthen({}, 100), 100);
    // The buff without a source gives way to the talent's, so this is 1 and not 101. Different
    // talents add up, 1 + 2, and a talent's new 10 replaces only its own 1, which makes 12.
    EXPECT_EQ(strengthen(first, 1), 1);
    EXPECT_EQ(strengthen(Learn(TalentNames::deep_breath), 2), 3);
    EXPECT_EQ(strengthen(first, 10), 12);
    BuffController::UpdateBuffTimerOnUnit(player);
    EXPECT_EQ(player.Strength.Value(), 0);
}

TEST_F(Buffs, ChargesAddUpAndKeepTheOldDuration) {
    const auto bleed = [&](int duration) {
        return combat.buffs.ApplyBuffOnUnit(nullptr, &player, BuffType::bleed, {.duration = duration, .charges = 2});
    };
    const BuffPtr first = bleed(3);
    // A second bleed returns the buff already there, now with 2 + 2 charges; its own duration of 9
    // is dropped.
    EXPECT_EQ(bleed(9), first);
    EXPECT_EQ(first->Charges, 4);
    EXPECT_EQ(first->Duration, 3);
}

TEST_F(Buffs, AFullRowRefusesEvenRefreshes) {
    Fight();
    for (const auto& [unit, cap] : {std::pair<Unit*, int>{&player, 16}, {&Foe(0), 8}}) {
        for (int i = 0; i < cap; ++i) ASSERT_TRUE(Put(*unit, BuffType::armor, 1));
        // This source already has a buff in the row, which would only be renewed, yet a full row
        // still refuses it.
        EXPECT_FALSE(combat.buffs.ApplyBuffOnUnit(nullptr, unit, BuffType::armor, {.source = unit->buffs[0]->Source}));
    }
}

TEST_F(Buffs, ResistedDebuffsStillCountTowardsAchievements) {
    int freezes = 0;
    const Connection counting = game.events.AchievementIncrement.Connect(
        [&](AchievementTypes type, int) { freezes += type == AchievementTypes::Freezes; });
    Fight();
    Put(Foe(0), BuffType::debuff_resist, 1);
    // Refused by the resistance, yet the freeze is counted; the armour below is no debuff and goes
    // through uncounted.
    EXPECT_FALSE(Put(Foe(0), BuffType::slow, 10, &player));
    EXPECT_TRUE(Put(Foe(0), BuffType::armor, 10, &player));
    EXPECT_EQ(freezes, 1);

    Foe(0).SetCurrentHealth(1);
    Cast(Learn(TalentNames::blizzard, 100));
    EXPECT_TRUE(Foe(0).Dead);
    EXPECT_FALSE(Foe(0).HasBuff(BuffType::slow));
    EXPECT_EQ(freezes, 2) << "a talent's chill on the enemy that it has killed counts, as any other";
    EXPECT_FALSE(Put(Foe(0), BuffType::slow, 10, &player));
    EXPECT_EQ(freezes, 3);
}

TEST_F(Buffs, EveryTypeLeavesNoTraceAndCanBeRemovedTwice) {
    const auto sheet = [&] {
        std::vector<float> values = {player.CooldownReduction(), player.ManaCostReduction.Value(),
                                     player.LifeSteal.Value()};
        for (const int value : {player.MaxHealth(), player.MaxMana(), player.DamageMax(), player.Armor(),
                                player.Thorns(), player.AbilityPower(), player.ManaRegen(), player.CriticalChance(),
                                player.CriticalDamage(), player.DodgeChance(), player.ExtraTurnChance()})
            values.push_back(static_cast<float>(value));
        for (const DamageAttributes attribute : std::span(EnumValues<DamageAttributes>).first(7))
            values.insert(values.end(), {player.Resist(attribute), player.DamageBonus(attribute).Value()});
        return values;
    };
    // Stays on throughout, so a removal that also took away another buff's share would show.
    Put(player, BuffType::STR, 8);
    const std::vector<float> before = sheet();
    for (const BuffType type : EnumValues<BuffType>) {
        // Level 99 lies beyond the tables, so the value must be that of the last level listed.
        const BuffPtr buff = combat.buffs.ApplyBuffOnUnit(&player, &player, type, {.level = 99, .extraValues = {5, 6}});
        ASSERT_TRUE(buff) << NameOf(type);
        EXPECT_EQ(buff->Value, buff->Base->ValuePerLevel.back());
        BuffController::RemoveBuffFromUnit(player, buff);
        // The second removal must change nothing; taking the value off twice would leave the stat
        // wrong.
        BuffController::RemoveBuffFromUnit(player, buff);
        EXPECT_EQ(sheet(), before) << NameOf(type);
    }
}

TEST(LevelCatalogue, FollowsTheStagesAndReportsCompletions) {
    Arena arena;
    std::vector<AchievementTypes> earned;
    const Connection counting =
        arena.game.events.AchievementIncrement.Connect([&](AchievementTypes type, int) { earned.push_back(type); });
    // An index outside the offered levels is ignored: the first stage stays and nothing is
    // reported, as the single entry in earned confirms.
    arena.levels.LevelSelected(99);
    EXPECT_EQ(arena.levels.CurrentLevel().Stage, Stages::I);
    ASSERT_TRUE(arena.levels.Restore(IDNames::Swamp));
    const Level* next = arena.levels.GetLevelsForNextStage().at(0);
    arena.levels.LevelSelected(0);
    EXPECT_EQ(&arena.levels.CurrentLevel(), next);
    EXPECT_EQ(earned, std::vector{AchievementTypes::BeatSwamp});
    EXPECT_EQ(arena.levels.GetSacrificialPathBosses().size(), EnumCount<IDNames> - 3);
}

}  // namespace
}  // namespace ninefold
