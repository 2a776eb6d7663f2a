/*
 * Plays the hero's side of a fight: weapon attacks, talents, enchantments, talismans and potions.
 * Tests that ask who gets hit use three enemies with the last one selected, so that the front
 * enemy and the chosen one can be told apart. An action is started first and the clock is run
 * afterwards, since many effects land late. Other tests listen to the visual signals or count
 * random draws, where the order of events matters as much as the damage.
 */
#include "model/Consumables.h"
#include "support/Arena.h"

namespace ninefold {
namespace {

using enum TalentNames;
using enum EquipmentSlots;
using Actions = ArenaTest;
using Spread = std::array<int, 3>;

// Three enemies, of which the last is selected.
struct Crowd : Arena {
    // The selection has to come after Fight, which ends by choosing an enemy itself.
    Crowd() {
        Fight({Dummy(), Dummy(), Dummy()});
        combat.EnemySelected(Foe(2));
    }
    // Lets all pending effects land before it reads the health, so calling it also moves the fight
    // on.
    Spread Damage() {
        clock.RunUntilIdle();
        return {DamageTo(0), DamageTo(1), DamageTo(2)};
    }
};

TEST(Weapons, EachHasItsTargets) {
    using enum WeaponTypes;
    const std::pair<WeaponTypes, Spread> cases[] = {
        {Sword, {10, 0, 0}}, {Dagger, {10, 0, 0}}, {Bow, {0, 0, 10}}, {Staff, {0, 0, 10}}, {Polearm, {10, 10, 10}}};
    for (const auto& [weapon, expected] : cases) {
        Crowd crowd;
        crowd.Wield(weapon);
        crowd.combat.PlayerAttackingEnemy();
        // This must be asked before Damage() runs the clock, which finishes the swing and allows
        // the next attack.
        EXPECT_FALSE(crowd.combat.CanAttack());
        EXPECT_EQ(crowd.Damage(), expected) << NameOf(weapon);
        EXPECT_TRUE(crowd.combat.CanAttack());
        // Practice is counted for each enemy struck, so one sweep of the polearm gives three.
        EXPECT_EQ(crowd.swingsPractised, weapon == Polearm ? 3 : 1);
    }
}

TEST(Weapons, WindtalkerSpreadsShotsAndTalents) {
    Crowd crowd;
    crowd.Wield(WeaponTypes::Bow, 200);
    crowd.Enchant(MainHand, EnchantmentTypes::windtalker, 5);
    // The windtalker's percentage of a 200 damage shot, hence the factor of two. The shot and the
    // talent each deal 200 to the chosen enemy and one share to each of the others.
    const int share = 2 * static_cast<int>(StatLevel(EnchantmentTypes::windtalker, 5));
    crowd.combat.PlayerAttackingEnemy();
    crowd.Cast(crowd.Learn(multishot, 100));
    EXPECT_EQ(crowd.Damage(), (Spread{2 * share, 2 * share, 400}));
    // Only the weapon attack counts as practice, neither the talent nor the shares.
    EXPECT_EQ(crowd.swingsPractised, 1);
}

TEST(Weapons, EnchantmentsAfflictWhatTheyAttack) {
    const std::tuple<EnchantmentTypes, BuffType, int> cases[] = {
        {EnchantmentTypes::blaze, BuffType::burn, 47},  // the only one that counts the item's upgrades
        {EnchantmentTypes::slow, BuffType::slow, 30},
        {EnchantmentTypes::drain_life, BuffType::drain_life, 10},
    };
    for (const auto& [enchantment, buff, value] : cases) {
        Crowd crowd;
        crowd.Wield(WeaponTypes::Sword, 100);
        crowd.Enchant(Offhand, enchantment, 3).UpgradeLevel = 2;
        crowd.player.Level.SetBaseValue(30);
        crowd.combat.PlayerAttackingEnemy();
        // The clock has not been run yet, so the buff has to land within the attack itself, and on
        // the front enemy, not the selected one.
        ASSERT_TRUE(crowd.Foe(0).HasBuff(buff)) << NameOf(enchantment);
        EXPECT_EQ(crowd.Foe(0).FindBuff(buff)->Value, value) << NameOf(enchantment);
    }
}

TEST_F(Actions, TheSlowerOfTwoWeaponsSetsThePace) {
    Wield(WeaponTypes::Dagger, 10, WeaponSpeed::Fast);
    Item& second = Enchant(Offhand, EnchantmentTypes::cube_of_secrets);
    // Enchant makes a plain offhand item, so it has to be turned into a second weapon by hand.
    second.Type = ItemType::MainHand;
    second.Speed = WeaponSpeed::Slow;
    Fight();
    // Five tries within one turn deal 20, which is two hits of 10: the slow weapon's pace holds
    // and the other tries do nothing.
    for (int i = 0; i < 5; ++i) {
        combat.PlayerAttackingEnemy();
        clock.RunUntilIdle();
    }
    EXPECT_EQ(DamageTo(0), 20);
}

TEST_F(Actions, TheWarGlaiveLosesItsBonusAtTheFirstKillEvenWhenPutAway) {
    Enchant(MainHand, EnchantmentTypes::war_glaive);
    // This second pointer keeps the glaive alive once Wield has replaced it, so that its damage
    // can still be read.
    const ItemPtr glaive = hero.worn.MainHand();
    Fight({Dummy(5), Dummy()});
    EXPECT_EQ(player.DamageMin(), 20);
    Wield(WeaponTypes::Sword);
    // The hit of 10 kills the enemy with 5 health while the glaive is no longer worn. Its bonus,
    // which had doubled 10 to 20, must come off all the same.
    combat.PlayerAttackingEnemy();
    clock.RunUntilIdle();
    EXPECT_EQ(glaive->baseDamageMax, 10);
    EXPECT_EQ(player.DamageMin(), 10);
}

// The place of a number shows the target: the first is the front enemy and the last the selected
// one. A 20 is 200 percent of the weapon's 10, and a 5 is 50 percent of it, as in focused_swing.
TEST(Talents, HitWhomTheyShouldForWhatTheyShould) {
    // Primary 200 and secondary 50, with a weapon of 10.
    const std::pair<TalentNames, Spread> cases[] = {
        {heavy_strike, {20, 0, 0}},
        {whirlwind, {20, 20, 20}},
        {victory_strike, {200, 0, 0}},
        {quick_stab, {20, 0, 0}},
        {backstab, {20, 0, 0}},
        {focused_swing, {5, 5, 20}},
        {furious_swipe, {20, 20, 20}},
        {overpower, {0, 0, 20}},
        {slam, {20, 0, 0}},
        {multiple_strikes, {0, 0, 20}},
        {ambush, {60, 0, 0}},
        {cleave, {0, 0, 1000}},
        {shadow_strike, {20, 0, 0}},
        {merciless_strike, {0, 0, 20}},
        {steady_shot, {0, 0, 20}},
        {kill_shot, {0, 0, 40}},
        {extra_shot, {0, 0, 200}},
        {stun_shot, {0, 0, 0}},
        {poison_arrow, {0, 0, 20}},
        {fireball, {0, 0, 20}},
        {blizzard, {20, 20, 20}},
        {shatter, {0, 0, 20}},
        {death_ray, {0, 0, 20}},
        {fire_spear, {20, 20, 20}},
        {smite, {0, 0, 20}},
        {wrath_of_heavens, {20, 20, 20}},
        {hungry_bolt, {0, 0, 20}},
        {sunburn, {0, 0, 20}},
    };
    for (const auto& [name, expected] : cases) {
        Crowd crowd;
        crowd.Cast(crowd.Learn(name, 200, 50));
        EXPECT_EQ(crowd.Damage(), expected) << NameOf(name);
    }
}

TEST(Talents, SomeDoMoreToAChilledEnemy) {
    // Without the slow both deal 20 to the chosen enemy alone. With it shatter reaches all three
    // and adds 5 for the chilled one, while death_ray's 20 grows by half to 30.
    for (const auto& [name, expected] : {std::pair{shatter, Spread{20, 20, 25}}, {death_ray, {0, 0, 30}}}) {
        Crowd crowd;
        crowd.Put(crowd.Foe(2), BuffType::slow, 1);
        crowd.Cast(crowd.Learn(name, 200, 50));
        EXPECT_EQ(crowd.Damage(), expected) << NameOf(name);
    }
}

TEST(Talents, EveryShippedActiveChangesSomething) {
    for (const auto& tree : ShippedCatalogue().allTalents) {
        for (const TalentBase& base : tree) {
            if (base.Usage != Usages::ACTIVE) continue;
            Crowd crowd;
            crowd.Wield(base.talentType == TalentTypes::BOW ? WeaponTypes::Bow : WeaponTypes::Sword);
            Talent& talent = crowd.hero.talents.GetTalentWithName(base.talentName);
            // A second talent on cooldown shows up those that only shorten cooldowns. It must
            // differ from the one being cast, so heal is paired with smite.
            Talent& cooling = crowd.hero.talents.GetTalentWithName(base.talentName == heal ? smite : heal);
            crowd.hero.talents.activeTalentList = {&cooling};
            cooling.Cooldown = 5;
            // Without a cost every talent can be cast, and mana above 50 can only mean that the
            // talent restored some.
            talent.ManaCosts.clear();
            // A quarter of the full health, low enough for execute to be allowed. It also means
            // that the last enemy already counts as 750 damaged before the cast.
            crowd.Foe(2).SetCurrentHealth(250);
            crowd.player.SetCurrentMana(50);
            crowd.Cast(talent);
            const bool buffed =
                std::ranges::any_of(crowd.combat.aliveUnits, [](Unit* unit) { return !unit->buffs.empty(); });
            // The order matters: Damage() runs the clock, so the checks after it also see healing,
            // mana and cooldowns that change late.
            EXPECT_TRUE(buffed || crowd.Damage() != (Spread{0, 0, 750}) || crowd.game.DamageHealed > 0 ||
                        crowd.player.CurrentMana() > 50 || cooling.Cooldown == 0)
                << base.Name;
        }
    }
}

TEST(Talents, ExecuteTestsTheSelectedEnemyAndHitsTheFrontOne) {
    Crowd crowd;
    Talent& talent = crowd.Learn(execute, 300);
    // The limit is a quarter of 1000 and includes it: 251 is refused and 250 is accepted.
    crowd.Foe(2).SetCurrentHealth(251);
    EXPECT_FALSE(crowd.combat.CanCast(talent));
    crowd.Foe(2).SetCurrentHealth(250);
    crowd.Cast(talent);
    // The 750 was set above and is not damage from the cast, which deals its 300 percent of 10 to
    // the front enemy.
    EXPECT_EQ(crowd.Damage(), (Spread{30, 0, 750}));
}

TEST_F(Actions, ACastNeedsItsWeaponAndItsMana) {
    Fight();
    Talent& shot = Learn(steady_shot, 100);
    shot.talentType = TalentTypes::BOW;
    shot.UsageType = UsageTypes::ATTACKING;
    shot.SpecialType = SpecialTypes::Shot;
    shot.ManaCosts = {40};
    EXPECT_FALSE(combat.CanCast(shot));
    Wield(WeaponTypes::Bow);
    Learn(shooting_gloves, 25);
    player.ManaCostReduction.SetBaseValue(50);
    // The two discounts multiply: 40 less a quarter is 30, and half of that is 15. Added together
    // they would leave 10.
    EXPECT_EQ(combat.GetManaCost(shot), 15);
    Put(player, BuffType::mana_burn, 1);
    // Mana burn doubles the cost to 30, so 100 mana pays for three casts and the fourth does
    // nothing. TalentUsed is called directly because Cast would expect that one to be allowed as
    // well.
    for (int i = 0; i < 4; ++i) combat.TalentUsed(shot);
    EXPECT_EQ(player.CurrentMana(), 10);
    EXPECT_EQ(DamageTo(0), 30);

    std::string shown;
    const Connection showing =
        combat.visuals.TextCreated.Connect([&](std::string_view text, const Unit&, CColors) { shown += text; });
    EXPECT_FALSE(combat.CanCast(shot));
    EXPECT_FALSE(combat.CanTalentBeUsed(shot));
    // The text appears once although both questions were asked, so only one of the two puts it up.
    EXPECT_EQ(shown, "Need mana!");
}

TEST_F(Actions, ACostAboveTheCapIsNeededInFullButNotPaidInFull) {
    Fight();
    Talent& talent = Learn(spark, 100);
    talent.ManaCosts = {700};
    player.BaseMaxMana.SetBaseValue(700);
    player.SetCurrentMana(699);
    EXPECT_FALSE(combat.CanCast(talent));
    player.SetCurrentMana(700);
    Cast(talent);
    // 700 is needed but only 600 is taken.
    EXPECT_EQ(player.CurrentMana(), 100);
}

// The random draws taken by a cast, and by all that follows from it, against three enemies that any hit kills.
int DrawsOfACast(TalentNames name, std::optional<TalentNames> passive = {}) {
    Arena arena;
    if (passive) arena.Learn(*passive, 100);
    arena.Fight({Dummy(5), Dummy(5), Dummy(5)});
    // A copy of the generator from just before the cast. Learn, which runs after it, draws
    // nothing.
    Random mirror = arena.game.random;
    arena.Cast(arena.Learn(name, 100));
    arena.clock.RunUntilIdle();
    // One more draw marks where the real generator stands, and the copy is stepped until it yields
    // the same number. The wide range makes an earlier chance match very unlikely.
    const int next = arena.game.random.Range(0, 1 << 30);
    int draws = 0;
    while (mirror.Range(0, 1 << 30) != next) ++draws;
    return draws;
}

TEST(Talents, TakeTheDrawsThatASeedCountsOn) {
    constexpr int kHit = 4;  // damage, critical, dodge, armour
    // The shot has killed its target, so the passive's bleed must take no draw of its own.
    EXPECT_EQ(DrawsOfACast(kill_shot, sharp_arrows), kHit) << "nothing is rolled against the enemy just killed";
    EXPECT_EQ(DrawsOfACast(shadow_wrath), 1 + 12 + 3 * 2) << "all twelve bolts roll; three find a target to dodge";
    // Each corpse rolls for all that are still listed, itself included, and two living enemies get to dodge.
    const int blasts = 3 + 3 + 3 + 2;
    // 4 + 11 = 15 draws. Hitting the other two as well would take another 4 for each.
    EXPECT_EQ(DrawsOfACast(whirlwind, exploding_corpses), kHit + blasts) << "the whirlwind skips those blown up";
}

// The last enemy killed stays chosen, so a holy weapon still smites its corpse, and starlight heals for the smite.
TEST_F(Actions, AHolyWeaponSmitesTheChosenEnemyEvenOnceTheCastHasKilledIt) {
    Enchant(MainHand, EnchantmentTypes::messenger_of_dawn);
    Enchant(MainHand, EnchantmentTypes::starlight);
    Fight({Dummy(15)});
    // 200 percent of 10 is 20, enough to kill the enemy with 15 health before the smite.
    Talent& holy = Learn(spark, 200);
    holy.talentType = TalentTypes::HOLY_MAGIC;
    std::vector<const Unit*> smitten;
    const Connection watching = combat.visuals.EffectCreated.Connect([&](const EffectCue& cue) {
        if (cue.effect == Effects::Smite) smitten.push_back(cue.target);
    });
    player.SetCurrentHealth(50);
    Cast(holy);
    EXPECT_TRUE(Foe(0).Dead);
    EXPECT_EQ(smitten, std::vector<const Unit*>{&Foe(0)});
    // Only the direction is checked; the cast itself heals nothing, so any gain comes from the
    // smite.
    EXPECT_GT(player.CurrentHealth(), 50);
}

TEST_F(Actions, WeaponSharesRoundHalvesToEvenAndAddAbilityPower) {
    Fight();
    Cast(Learn(spark, 25));
    Cast(Learn(spark, 35));
    // 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would give 3 + 4.
    EXPECT_EQ(DamageTo(0), 2 + 4);
    Learn(master_of_magic, 50);
    player.BaseAbilityPower.SetBaseValue(10);
    Talent& scaled = Learn(spark, 0);
    scaled.APScalling = 2;
    Cast(scaled);
    // The weapon's share is now 0. Ability power 10 grows by half to 15, and the scaling of 2
    // makes it 30.
    EXPECT_EQ(DamageTo(0), 6 + 30);
}

TEST_F(Actions, TheChainReactionServesEveryFourthCastAndTheComboEveryFifthHit) {
    Learn(chain_reaction, 100);
    Learn(combo_master, 3);
    Talent& talent = Learn(spark, 100);
    talent.APScalling = 1;
    Fight();
    // The fourth and eighth casts gain 100 ability power, which makes 10 + 100. The fifth is
    // doubled by the combo, and the count then starts afresh.
    for (const int expected : {10, 10, 10, 110, 20, 10, 10, 110}) {
        const int before = DamageTo(0);
        Cast(talent);
        EXPECT_EQ(DamageTo(0) - before, expected);
    }
}

TEST_F(Actions, ExtraCastsAreFreeAndDoNotRepeatThemselves) {
    WearTalisman(TalismanNames::ExtraCast, 100);
    WearTalisman(TalismanNames::ExtraCast, 100);
    Talent& talent = Learn(spark, 100);
    talent.ManaCosts = {30};
    Fight();
    Cast(talent);
    clock.Advance(200ms);
    // By now the cast and one extra have landed; the second talisman's extra comes later.
    EXPECT_EQ(DamageTo(0), 20);
    clock.RunUntilIdle();
    EXPECT_EQ(DamageTo(0), 30);
    // The cost of 30 was paid once for three hits. Although both talismans are certain to work,
    // the extras bring no extras of their own.
    EXPECT_EQ(player.CurrentMana(), 70);
}

TEST_F(Actions, ACastSwingsTheHerosWeaponOnlyWhereItsEffectDoes) {
    // A row swings after each of its visuals, the glow of a heal too, and once more where it begins with a swing;
    // so does the abyss repeater's second shot.
    const struct {
        TalentNames name;
        int enemies;
        int swings;
        // Left out in most rows, which are then cast without the enchantment.
        bool repeated = false;
    } cases[] = {{whirlwind, 1, 2},         {whirlwind, 3, 4},    {double_arrow, 1, 2},
                 {double_arrow, 2, 3},      {double_arrow, 3, 4}, {double_arrow, 1, 4, true},
                 {steady_shot, 1, 3, true}, {smite, 1, 1},        {victory_strike, 1, 2},
                 {shadow_strike, 1, 2},     {cleave, 1, 1},       {heavy_strike, 1, 1},
                 {throwing_knife, 1, 0},    {shield_up, 1, 0},    {fireball, 1, 0}};
    for (const auto& [name, enemies, swings, repeated] : cases) {
        Arena arena;
        if (enemies == 1) arena.Fight();
        if (enemies == 2) arena.Fight({Dummy(), Dummy()});
        if (enemies == 3) arena.Fight({Dummy(), Dummy(), Dummy()});
        if (repeated) arena.Enchant(MainHand, EnchantmentTypes::abyss_repeater);
        int animations = 0;
        int attacks = 0;
        const Connection counting = arena.combat.visuals.Animated.Connect([&](const Unit& unit, Animations animation) {
            EXPECT_TRUE(unit.IsHero());
            ++animations;
            attacks += animation == Animations::Attack;
        });
        Talent& talent = arena.Learn(name, 10, 1);
        // Learn leaves the talent without this mark, and the repeater's rows are meant to be
        // shots.
        if (repeated) talent.SpecialType = SpecialTypes::Shot;
        arena.Cast(talent);
        arena.clock.RunUntilIdle();
        // Both counts have to match, so an animation other than a swing fails the row too.
        EXPECT_EQ(std::pair(animations, attacks), std::pair(swings, swings))
            << NameOf(name) << " at " << enemies << (repeated ? ", repeated" : "");
    }
}

// Each arrow is shown at its enemy once the enemy is hit and bleeding; only among three is the first shown before too.
TEST(Talents, DoubleArrowShowsEachArrowAfterItsHitAndItsBleed) {
    const std::pair<int, std::string_view> cases[] = {
        {1, "hit a, arrow a bled, "},
        {2, "hit a, arrow a bled, hit b, arrow b bled, "},
        {3, "arrow a, hit a, arrow a bled, hit b, arrow b bled, "},
    };
    for (const auto& [enemies, expected] : cases) {
        Arena arena;
        arena.Wield(WeaponTypes::Bow);
        if (enemies == 1) arena.Fight();
        if (enemies == 2) arena.Fight({Dummy(), Dummy()});
        if (enemies == 3) arena.Fight({Dummy(), Dummy(), Dummy()});
        // At 100 the bleed is certain, so the expected text does not depend on a roll.
        arena.Learn(sharp_arrows, 100);
        std::vector<const Unit*> targets;
        std::string shown;
        const auto note = [&](std::string_view what, const Unit* target) {
            // Letters are given in the order in which enemies first appear, so the test fixes the
            // sequence without saying which enemy is which.
            if (std::ranges::find(targets, target) == targets.end()) targets.push_back(target);
            const char letter = static_cast<char>('a' + (std::ranges::find(targets, target) - targets.begin()));
            // Read at the moment the arrow is shown, which is what proves that the bleed was there
            // first.
            const bool bled = what == "arrow" && target->HasBuff(BuffType::bleed);
            shown += std::string(what) + ' ' + letter + (bled ? " bled, " : ", ");
        };
        const Connection connections[] = {
            arena.combat.visuals.UnitHit.Connect([&](const HitCue& cue) { note("hit", cue.target); }),
            arena.combat.visuals.EffectCreated.Connect([&](const EffectCue& cue) {
                if (cue.effect == Effects::Arrow) note("arrow", cue.target);
            }),
        };
        arena.Cast(arena.Learn(double_arrow, 10));
        // The clock is never run here, so everything in the text has to happen during the cast
        // itself.
        EXPECT_EQ(shown, expected) << enemies << " enemies";
    }
}

TEST_F(Actions, ShadowburnJumpsFromCorpseToCorpse) {
    Fight({Dummy(5), Dummy(5), Dummy(5)});
    Cast(Learn(shadowburn, 100));
    // Two enemies are dead after 700 ms. The last one falls only when the remaining events are
    // run.
    clock.Advance(700ms);
    EXPECT_EQ(combat.EnemyCount(), 1);
    clock.RunUntilIdle();
    // The whole text is compared, so each call to the listener must come once and in this order,
    // with none for a boss.
    EXPECT_EQ(ending, "rewards map save");
}

TEST_F(Actions, ThrownPotionsAfflictAndDrunkOnesEnrage) {
    EnemyBase sober = Dummy();
    // The template has to be finished before Fight, which works from a copy.
    sober.talents.emplace_back().TalentName = EnemyTalentNames::potion_enrage;
    Fight({sober});
    player.Level.SetBaseValue(5);
    game.PotionDurationUnlocked = 1;
    combat.ThrowPotionAtEnemy(*CreatePotion(PotionTypes::fire, 3, 1));
    for (int i = 0; i < 30; ++i) combat.PlayerUsedAPotion();
    // Thirty potions add a single buff whose level rises to 30, so with the burn there are two.
    // The lookups below rely on both being present.
    ASSERT_EQ(Foe(0).buffs.size(), 2U);
    const Buff& burn = *Foe(0).FindBuff(BuffType::burn);
    EXPECT_EQ(std::tuple(burn.Level, burn.Duration, burn.Value), std::tuple(6, 4, 12));
    EXPECT_EQ(Foe(0).FindBuff(BuffType::potion_enrage)->Level, 30);
}

}  // namespace
}  // namespace ninefold
