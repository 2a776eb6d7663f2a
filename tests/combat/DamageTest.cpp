/*
 * Checks how much a hit, a tick or a heal really changes, with numbers small enough to work out by
 * hand. Hits go straight into the damage functions or through a cast, and are read back as lost
 * health. Most expected values are written as sums, one term for each effect. Effects that arrive
 * late need the clock to be run before they are read.
 */
#include <set>

#include "combat/DamagePipeline.h"
#include "combat/TurnStart.h"
#include "support/Arena.h"

namespace ninefold {
namespace {

using enum DamageAttributes;
using enum EquipmentSlots;

struct Damage : ArenaTest {
    int Dealt(Attack attack) {
        // Measured as the change in health, so damage from earlier calls does not matter.
        const int before = Foe(0).CurrentHealth();
        HitByHero(combat, &Foe(0), attack);
        return before - Foe(0).CurrentHealth();
    }
    void HitHero(int damage) {
        Attack attack{damage};
        DamageUnit(combat, &player, Foe(0), attack);
    }
};

TEST_F(Damage, ArmourTakesOffItsUpperQuarterAndLeavesOne) {
    // The four rounds can deal up to 210 + 60 + 510 + 510 = 1290, which the usual 1000 health
    // would not survive.
    Fight({Dummy(100000)});
    for (const auto& [armor, expected] :
         {std::pair<float, std::set<int>>{8, {3, 4}}, {20, {1}}, {0, {10}}, {-40, {10}}}) {
        Foe(0).BaseArmor.SetBaseValue(armor);
        std::set<int> seen;
        // Armour 8 takes 6 or 7 off a hit of 10, which leaves 4 or 3; fifty hits make it all but
        // certain that both turn up. Armour 20 would take everything, but 1 is left.
        for (int i = 0; i < 50; ++i) seen.insert(Dealt({10}));
        EXPECT_EQ(seen, expected) << armor;
        EXPECT_EQ(Dealt({10, Fire}), 10);
    }
    player.BaseArmor.SetBaseValue(-40);
    HitHero(10);
    EXPECT_EQ(player.CurrentHealth(), 90);
}

TEST_F(Damage, ResistsAndDebuffsApplyInOrder) {
    Fight();
    Foe(0).FireResistBase.SetBaseValue(75);
    EXPECT_EQ(Dealt({100, Fire}), 25);
    EXPECT_EQ(Dealt({0}), 1);
    Put(Foe(0), BuffType::hunters_mark, 20);
    Put(Foe(0), BuffType::challenge, 10);
    // The two debuffs multiply, 100 * 1.2 * 1.1 = 132, where adding them would give 130.
    EXPECT_EQ(Dealt({100}), 132);
    Put(Foe(0), BuffType::stealth, 1);
    EXPECT_EQ(Dealt({100}), 0);
    // Stealth brings the hit above to 0, below the usual least of 1, but does not stop a plain
    // one.
    HitPlainly(combat, &Foe(0), {100});
    EXPECT_EQ(DamageTo(0), 25 + 1 + 132 + 132);
    EXPECT_EQ(game.HighestDamage, 132);
}

TEST_F(Damage, AConvertedAttackTakesTheNewBonusAndAComboCanCritTwice) {
    Enchant(MainHand, EnchantmentTypes::abandoned_hope);
    player.HolyDamage.SetBaseValue(500);
    player.ShadowDamage.SetBaseValue(50);
    // Holy turns into Shadow before the bonus is added: 10 and 50 percent make 15, where the holy
    // bonus would have made 60.
    const Attack converted = RollAttack(combat, player, 10, Holy);
    EXPECT_EQ(converted.DamageAttribute, Shadow);
    EXPECT_EQ(converted.Damage, 15);

    player.BaseCriticalChance.SetBaseValue(100);
    combat.state.comboActive = true;
    // The critical hit doubles 10 to 20 and the combo doubles it again. The first roll uses the
    // combo up, so the second stops at 20.
    EXPECT_EQ(RollAttack(combat, player, 10, Physical).Damage, 40);
    EXPECT_EQ(RollAttack(combat, player, 10, Physical).Damage, 20);
}

TEST_F(Damage, TheHerosShieldsHaveTheirLimits) {
    Fight();
    Cast(Learn(TalentNames::celestial_shield, 1));
    HitHero(30);
    EXPECT_EQ(player.CurrentHealth(), 100);
    EXPECT_EQ(player.CurrentMana(), 70);
    Learn(TalentNames::magic_barrier, 5);
    player.BaseAbilityPower.SetBaseValue(9999);
    // Half of the 30 still gets through at an ability power of 9999.
    HitHero(30);
    EXPECT_EQ(player.CurrentHealth(), 85);
}

TEST_F(Damage, ThornsLandLateAndAreNotReflectedBack) {
    Enchant(Necklace, EnchantmentTypes::thorn_of_blood);
    player.BaseThorns.SetBaseValue(50);
    Fight();
    Foe(0).BaseThorns.SetBaseValue(100);
    HitHero(50);
    clock.Advance(399ms);
    EXPECT_EQ(DamageTo(0), 0);
    clock.RunUntilIdle();
    // Half of the 50 comes back. Had the foe's own thorns answered that, the hero would have lost
    // 25 more.
    EXPECT_EQ(DamageTo(0), 25);
    EXPECT_EQ(player.CurrentHealth(), 52);
}

TEST_F(Damage, HealingCountsInFullAndEndsLowHealthBuffs) {
    Learn(TalentNames::damaged_vessel, 7, 3);
    player.BaseHealingPower.SetBaseValue(50);
    Fight();
    HitHero(60);
    EXPECT_EQ(player.AbilityPower(), 7);
    combat.HealUnit(player, 100);
    // 100 and 50 percent healing power are 150, all of it counted although only 60 health was
    // missing.
    EXPECT_EQ(game.DamageHealed, 150);
    EXPECT_TRUE(player.buffs.empty());
}

TEST_F(Damage, TicksHurtTheCarrierAndDrainsHealOnlyACaster) {
    Fight({Dummy(500)});
    player.SetCurrentHealth(50);
    Put(Foe(0), BuffType::bleed, 2, &player)->Charges = 3;
    Put(Foe(0), BuffType::drain_life, 7, &player);
    Put(Foe(0), BuffType::drain_life, 4);
    Put(Foe(0), BuffType::burn, 100);
    Put(Foe(0), BuffType::burn, 200);
    OnTurnBegin(combat, Foe(0));
    // The bleed's 30 is 2 percent of 500 for each of 3 charges. Both drains tick, but the second
    // burn adds nothing.
    EXPECT_EQ(DamageTo(0), 30 + 7 + 4 + 100);
    EXPECT_EQ(player.CurrentHealth(), 57);

    Foe(0).SetCurrentHealth(1);
    OnTurnBegin(combat, Foe(0));
    EXPECT_EQ(player.CurrentHealth(), 64) << "a drain heals even after the bleed has killed";
}

TEST_F(Damage, ShatteredSoulAndTheSpreadTalismanDoNotFeedEachOther) {
    Enchant(Necklace, EnchantmentTypes::shattered_soul);
    WearTalisman(TalismanNames::DamageAllIfLessDamage, 100);
    Fight({Dummy(), Dummy()});
    Dealt({2});
    // The foe struck and the one beside it end alike; each further round between the two effects
    // would push both above 8.
    EXPECT_EQ(DamageTo(0), 6 + 2);
    EXPECT_EQ(DamageTo(1), 6 + 2);
}

TEST_F(Damage, HarvesterDoesNotHarvestTheHealsThatItCauses) {
    Enchant(MainHand, EnchantmentTypes::harvester);
    Learn(TalentNames::vampiric_touch, 50);
    Fight({Dummy(), Dummy()});
    combat.HealUnit(player, 4);
    for (int i = 0; i < 20; ++i) combat.HealUnit(player, 9);
    // The total fits one point for each heal of 9 and none for the heal of 4. Any harvested echo
    // would raise it.
    EXPECT_EQ(DamageTo(0), 20);
    EXPECT_EQ(DamageTo(1), 20);
}

TEST_F(Damage, HellfireOnTheHeroSetsOffNothingMeantForEnemies) {
    Learn(TalentNames::blaze, 5);
    Learn(TalentNames::freezing_potion, 5, 100);
    Learn(TalentNames::critical_mind, 4);
    player.BaseCriticalChance.SetBaseValue(100);
    player.SetCurrentMana(0);
    Fight();
    Cast(Learn(TalentNames::fire_trap, 50));
    Cast(Learn(TalentNames::hellfire, 100, 30));
    EXPECT_EQ(player.CurrentHealth(), 70);
    ASSERT_EQ(player.buffs.size(), 1U);
    EXPECT_EQ(player.buffs[0]->Type, BuffType::fire_trap);
    // Only the foe's 20 is counted, 10 doubled by the critical hit; the hero's own 30 is left out.
    EXPECT_EQ(game.DamageDealt, 20);
    EXPECT_EQ(player.CurrentMana(), 2 * 4) << "it is a critical hit all the same";
}

TEST_F(Damage, SoulkeeperSavesTheHeroOncePerLevelEvenFromHellfire) {
    Learn(TalentNames::soulkeeper, 40);
    Fight();
    Cast(Learn(TalentNames::hellfire, 100, 500));
    EXPECT_EQ(player.CurrentHealth(), 40);
    combat.EnteringNewLevel();
    // The new level has made the rescue ready again, so this hit is survived and the next one
    // kills.
    HitHero(500);
    EXPECT_FALSE(player.Dead);
    HitHero(500);
    EXPECT_TRUE(player.Dead);
}

TEST_F(Damage, SaturatesInsteadOfOverflowing) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Wield(WeaponTypes::Polearm, kMost);
    player.Strength.SetBaseValue(1e12f);
    player.BaseCriticalChance.SetBaseValue(100);
    Fight({Dummy(kMost), Dummy(kMost)});
    Put(Foe(0), BuffType::challenge, 50);
    combat.PlayerAttackingEnemy();
    clock.RunUntilIdle();
    EXPECT_EQ(statistics.EnemiesKilled, 2);
    EXPECT_EQ(game.DamageDealt, kMost);
    for (int i = 0; i < 2; ++i) combat.HealUnit(player, kMost);
    EXPECT_EQ(game.DamageHealed, kMost);
    // The hero starts from a base of 100, so the huge strength must have lifted the maximum health
    // to the limit as well.
    EXPECT_EQ(player.CurrentHealth(), kMost);
}

}  // namespace
}  // namespace ninefold
