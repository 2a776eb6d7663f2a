/*
 * Checks the order and timing of turns on a simulated clock, and what ends or interrupts them. A
 * typical test starts a fight with dummies given as health and damage, ends the hero's turn, and
 * reads the result from health, buffs, the log, heroTurns or the recorded ending. The enemies'
 * turns wait on the clock, so they come only as the test lets it run. Further tests cover how
 * bosses and the rooms of the sacrificial path are created, and which cues reach the visuals.
 */
#include "combat/DamagePipeline.h"
#include "support/Arena.h"

namespace ninefold {
namespace {

using Turns = ArenaTest;

EnemyBase WithTalent(EnemyBase base, EnemyTalentNames name, int cooldown) {
    EnemyTalent& talent = base.talents.emplace_back();
    talent.TalentName = name;
    talent.Usage = Usages::ACTIVE;
    talent.Cooldown = cooldown;
    talent.Duration = 2;
    return base;
}

TEST_F(Turns, GoRoundWithAPauseBeforeEach) {
    Fight({Dummy(100, 1), Dummy(100, 10)});
    EXPECT_EQ(combat.turns.FatigueCounter(), 0);
    combat.EndTurn();
    // The dummies strike 400 and 800 ms after EndTurn, for 1 and then 10, so health goes from 100
    // to 99 to 89. The hero's turn opens at 1200 ms.
    for (const int health : {99, 89}) {
        clock.Advance(400ms);
        EXPECT_EQ(player.CurrentHealth(), health);
        EXPECT_FALSE(combat.IsHeroTurnOpen());
    }
    clock.Advance(400ms);
    EXPECT_TRUE(combat.CanAttack());
    EXPECT_EQ(combat.turns.FatigueCounter(), 1);
    EXPECT_EQ(combat.RewardMultiplayer, 90);
}

TEST_F(Turns, LongFightsExhaustTheHeroUntilTheRoomIsCleared) {
    Fight();
    // Thirty-six passes are still free; the next three bring the exhaustion, which costs 2 and
    // then 4 health and leaves 94.
    for (int i = 0; i < 36; ++i) PassTurn();
    EXPECT_FALSE(player.HasBuff(BuffType::exhaust));
    for (int i = 0; i < 3; ++i) PassTurn();
    EXPECT_EQ(player.CurrentHealth(), 100 - 2 - 4);
    EXPECT_EQ(combat.RewardMultiplayer, 0);
    HitByHero(combat, &Foe(0), {5000});
    clock.RunUntilIdle();
    EXPECT_FALSE(player.HasBuff(BuffType::exhaust));
}

TEST_F(Turns, StolenTimeGivesAnExtraTurnAndAMissedOneCountsNothingDown) {
    Fight({Dummy(100, 1)});
    Cast(Learn(TalentNames::time_manipulation));
    PassTurn();
    EXPECT_EQ(player.CurrentHealth(), 100);
    EXPECT_TRUE(player.buffs.empty());

    const BuffPtr slow = Put(player, BuffType::slow, 100);
    combat.EndTurn();
    // Three pauses: the dummy strikes at 400 ms, the slowed hero misses his turn at 800 and the
    // dummy strikes again at 1200, so 98 is left. heroTurns stays at the 1 from the stolen turn.
    clock.Advance(1200ms);
    EXPECT_EQ(player.CurrentHealth(), 98);
    EXPECT_EQ(slow->Duration, 9);
    EXPECT_EQ(heroTurns, 1);
}

TEST_F(Turns, EnemyTalentsFollowTheirCooldownWhichAStunHolds) {
    Fight({WithTalent(Dummy(), EnemyTalentNames::mana_burn, 3)});
    std::string burned;
    for (int turn = 1; turn <= 8; ++turn) {
        // Without the stun the casts would fall on turns 1, 4 and 7. The stunned turn does not
        // count towards the cooldown, so the third cast moves to 8.
        if (turn == 5) Put(Foe(0), BuffType::stun, 1, nullptr, 1);
        PassTurn();
        burned += player.HasBuff(BuffType::mana_burn) ? 'x' : '-';
    }
    EXPECT_EQ(burned, "x--x---x");
}

TEST_F(Turns, AnEnemyThatDiesInItsOwnTurnPassesItOnce) {
    const std::function<void(Arena&)> deaths[] = {
        [](Arena& arena) { arena.Cast(arena.Learn(TalentNames::fire_trap, 50)); },
        [](Arena& arena) { arena.Put(arena.Foe(0), BuffType::poison, 50); },
        [](Arena& arena) { DamageUnitWithDelay(arena.combat, 200ms, {50}, nullptr, arena.Foe(0)); },
    };
    for (const auto& arrange : deaths) {
        Arena arena;
        arena.Fight({Dummy(5, 1), Dummy(100, 10)});
        arrange(arena);
        arena.PassTurn();
        EXPECT_TRUE(arena.Foe(0).Dead);
        EXPECT_EQ(arena.heroTurns, 1);
        // The second dummy strikes for 10 once per round, so a turn passed twice would show as a
        // second such line.
        EXPECT_EQ(arena.LogCount(">10<"), 1);
    }
}

TEST_F(Turns, AnEnemyKilledByATalismanSpellInItsAttackPassesTheTurnOnce) {
    talismanSpellPercent = 100;
    Fight({Dummy(5, 1)});
    PassTurn();
    EXPECT_EQ(LogCount("Player</color> turn."), 1);
    EXPECT_EQ(ending, "rewards map save");
}

// It is sprung in the enemy's own turn, which counts as the first of three. The traps' texts rely on that.
TEST_F(Turns, ATrapsBurnTicksTwice) {
    Fight({Dummy(1000, 1)});
    Cast(Learn(TalentNames::fire_trap, 100, 7));
    // Five passes outlast the burn, so a third tick would show as 121 instead of 114.
    for (int i = 0; i < 5; ++i) PassTurn();
    EXPECT_EQ(DamageTo(0), 100 + 2 * 7);
}

TEST_F(Turns, StopWithTheHerosDeathWhichIsAnnouncedOnce) {
    int deaths = 0;
    const Connection counting = combat.OnPlayerKill.Connect([&] { ++deaths; });
    Fight({Dummy(100, 500), Dummy(100, 500)});
    PassTurn();
    combat.KillPlayer(true);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(LogCount(" turn."), 1);
    EXPECT_FALSE(combat.CanEndTurn());
}

TEST_F(Turns, AChainOfKillsClearsTheRoomOnceAndTheNextFightStartsClean) {
    Learn(TalentNames::exploding_corpses, 100);
    Fight({Dummy(5), Dummy(5), Dummy(5)});
    // The burn kills the middle dummy, and its exploding corpse takes both neighbours with it, so
    // three deaths arrive while one turn is being played.
    Put(Foe(1), BuffType::burn, 50);
    Put(player, BuffType::slow, 100);  // so that the fight's last turn is an enemy's
    PassTurn();
    EXPECT_EQ(statistics.EnemiesKilled, 3);
    EXPECT_EQ(ending, "rewards map save");
    EXPECT_FALSE(combat.InCombat);
    EXPECT_EQ(LogCount("misses"), 1) << "the turn that was still waiting ends with the fight";
    Fight();
    EXPECT_EQ(combat.turns.turn(), Turn::Player);
    EXPECT_TRUE(combat.CanAttack());
}

TEST_F(Turns, NothingCanBeDoneOutOfTurnOrWhileChannelling) {
    Talent& wrath = Learn(TalentNames::shadow_wrath, 100);
    // Tried in each state in which the hero may not act: before a fight, while the talent is
    // channelled and during the enemy's turn.
    const auto tryEverything = [&] {
        combat.PlayerAttackingEnemy();
        combat.TalentUsed(wrath);
        combat.EndTurn();
    };
    tryEverything();
    Fight({Dummy(1000, 10)});
    player.BaseThorns.SetBaseValue(10);
    Cast(wrath);
    while (!combat.IsHeroTurnOpen()) {
        tryEverything();
        clock.RunNext();
    }
    combat.EndTurn();
    while (heroTurns == 0) {
        tryEverything();
        clock.RunNext();
    }
    // 120 comes from the one channelled talent and 1 from the thorns when the dummy strikes for
    // 10. An attack or cast let through by tryEverything would raise the sum.
    EXPECT_EQ(DamageTo(0), 12 * 10 + 1);
    EXPECT_EQ(player.CurrentHealth(), 90);
}

TEST_F(Turns, TheSpiderReversesTheOrderAndComesOnlyOnce) {
    Fight({WithTalent(Dummy(), EnemyTalentNames::create_spider, 1)});
    player.BaseMaxHealth.SetBaseValue(9999);
    player.SetCurrentHealth(9999);
    PassTurn();
    PassTurn();
    // The hero, the caster and one spider: with a cooldown of 1, the second pass would bring
    // another if the talent could repeat.
    ASSERT_EQ(combat.aliveUnits.size(), 3U);
    EXPECT_EQ(&combat.FrontEnemy()->Base, game.catalogue.BroodmotherSpider);
    EXPECT_EQ(combat.aliveUnits.back(), &player);
}

TEST_F(Turns, ThePhoenixDiesIntoAnEggAndHatchesStrongerBeforeTheHerosTurn) {
    ASSERT_TRUE(levels.Restore(IDNames::Firelands));
    combat.InitiateNewRoom(RoomTypes::Boss);
    const float firstHealth = combat.FrontEnemy()->BaseMaxHealth.Value();
    // The poison kills the phoenix in its own turn, before it can strike, which is why the hero
    // still has 100 health later on.
    Put(*combat.FrontEnemy(), BuffType::poison, 9999999);
    PassTurn();
    ASSERT_EQ(&combat.FrontEnemy()->Base, game.catalogue.PhoenixEgg);
    EXPECT_EQ(heroTurns, 1);

    const int hatching = game.catalogue.PhoenixEgg->talents[0].Cooldown;
    for (int i = 0; i < hatching; ++i) PassTurn();
    EXPECT_EQ(combat.FrontEnemy()->BaseMaxHealth.Value(), 2 * firstHealth);
    EXPECT_EQ(heroTurns, 1 + hatching);
    EXPECT_EQ(player.CurrentHealth(), 100);
    EXPECT_EQ(statistics.EnemiesKilled, 0);

    // The first hit turns the phoenix into an egg again and the second breaks the egg. FrontEnemy
    // is asked each time, as the unit has been replaced.
    for (int i = 0; i < 2; ++i) HitPlainly(combat, combat.FrontEnemy(), {9999999, DamageAttributes::None});
    clock.RunUntilIdle();
    EXPECT_EQ(ending, "rewards map boss save");
}

// A boss that moves from its root draws its pace for each part, after the boss itself; the others draw nothing.
TEST(Bosses, ThoseThatMoveFromTheirRootDrawAPaceForEachPart) {
    for (const IDNames level : {IDNames::Caves, IDNames::Swamp, IDNames::Firelands}) {
        Arena arena;
        ASSERT_TRUE(arena.levels.Restore(level));
        arena.game.random.Seed(7);
        // A copy of the generator in the same state, which foretells the draws of CreateBoss; it
        // must be taken after the seeding and before the creation.
        Random expected = arena.game.random;
        const EnemyBase& boss = *arena.levels.GetBossPool().at(0);
        arena.combat.enemies.CreateBoss(RoomTypes::Boss, 0, SpecialNames::None);

        expected.Range(0, 1);
        const std::vector<Enemy*> parts = arena.combat.GetEnemies();
        ASSERT_EQ(parts.size(), boss.PartTemplates.size());
        for (const Enemy* part : parts) {
            const float pace = boss.MovesFromRoot ? 1 + expected.Real(-0.3f, 0.3f) : 1;
            EXPECT_EQ(part->AnimatorSpeed, pace) << boss.Name;
        }
        // One more draw from each agrees only if CreateBoss took exactly as many numbers as
        // expected.
        EXPECT_EQ(arena.game.random.Range(0, 1 << 30), expected.Range(0, 1 << 30)) << boss.Name;
        EXPECT_EQ(boss.MovesFromRoot, level != IDNames::Caves) << boss.Name;
    }
}

TEST(SacrificialPath, AResumedRunMeetsWhatAnUnbrokenOneWould) {
    Arena unbroken;
    for (int room = 0; room < 10; ++room) {
        Arena resumed;
        resumed.combat.enemies.RestoreSacrificialPath(room);
        for (Arena* arena : {&unbroken, &resumed}) {
            // The same seed for both leaves the path's own state as the only thing that can make
            // them differ.
            arena->game.random.Seed(room);
            arena->combat.enemies.CreateEnemies(RoomTypes::Sacrificial);
        }
        EXPECT_EQ(resumed.combat.FrontEnemy()->MaxHealth(), unbroken.combat.FrontEnemy()->MaxHealth()) << room;
        EXPECT_EQ(unbroken.combat.FrontEnemy()->IsBoss, room >= 7);
        EXPECT_EQ(unbroken.combat.EnemyCount(), 3);
        for (Enemy* enemy : unbroken.combat.GetEnemies()) unbroken.combat.enemies.RemoveEnemy(*enemy);
    }
}

TEST_F(Turns, AnEnemysHitComesBeforeItsBlowAndItsHealingShowsItsTalent) {
    EnemyBase caster = WithTalent(Dummy(100, 7), EnemyTalentNames::heal, 1);
    caster.talents.back().PrimaryValue = 5;
    caster.AttackType = AttackTypes::Frostbolt;
    Fight({caster});
    Foe(0).SetCurrentHealth(90);
    std::string shown;
    VisualEffects& visuals = combat.visuals;
    // Each signal adds a word, so the string records their order; a question mark means that the
    // wrong unit was named.
    const Connection connections[] = {
        visuals.UnitHit.Connect([&](const HitCue& cue) { shown += cue.target->IsHero() ? "hit " : "?"; }),
        visuals.Animated.Connect(
            [&](const Unit&, Animations animation) { shown += std::string(NameOf(animation)) + ' '; }),
        visuals.TalentParticlesPlayed.Connect([&](const Unit& unit) { shown += &unit == &Foe(0) ? "talent " : "?"; }),
        visuals.EffectCreated.Connect([&](const EffectCue& cue) { shown += std::string(NameOf(cue.effect)) + ' '; }),
    };
    PassTurn();
    EXPECT_EQ(shown, "Heal talent hit Attack Frostbolt ");
    EXPECT_EQ(Foe(0).CurrentHealth(), 95);
    EXPECT_EQ(player.CurrentHealth(), 93);
}

TEST_F(Turns, TheBeastTakesItsFirstElementOnceTheFightHasBegun) {
    sacrificialRoomsCleared = 10;
    game.PrimalItemsDelivered.assign(5, true);
    WearTalisman(TalismanNames::CombatStartStatBuff, 2);
    std::vector<std::size_t> heroBuffsAtEachShift;
    // Connected before the room is entered, as the first shift happens during InitiateNewRoom. A
    // single entry of 2 means one shift, with both buffs already on.
    const Connection counting = combat.visuals.BeastTransformed.Connect(
        [&](const Unit&) { heroBuffsAtEachShift.push_back(player.buffs.size()); });
    combat.InitiateNewRoom(RoomTypes::Sacrificial);
    EXPECT_EQ(heroBuffsAtEachShift, std::vector<std::size_t>{2}) << "after the talisman's buff and the room's debuff";
}

TEST_F(Turns, TheBeastAwaitsThePrimalItemsAndShiftsAsItWeakens) {
    sacrificialRoomsCleared = 10;
    game.PrimalItemsDelivered.assign(5, true);
    combat.InitiateNewRoom(RoomTypes::Sacrificial);
    Enemy& beast = *combat.FrontEnemy();
    ASSERT_TRUE(beast.Beast);
    int shifts = 0;
    const Connection counting = combat.visuals.BeastTransformed.Connect([&](const Unit&) { ++shifts; });
    // Hits of 8% take the loss to 8, 16, 24 and 32%, and the beast shifts on the second and the
    // fourth. Counting starts after the room is entered, so its first element is left out.
    for (const int expected : {0, 1, 1, 2}) {
        HitPlainly(combat, &beast, {beast.MaxHealth() * 8 / 100, DamageAttributes::None});
        EXPECT_EQ(shifts, expected);
    }
}

}  // namespace
}  // namespace ninefold
