/*
 * Plays random fights to their end in simulated time and checks at each step that the rules of
 * combat still hold. Each seed builds one Brawl, whose constructor draws level, gear, stats and
 * talents; Play then mixes random button presses with single steps of the clock. The test's own
 * choices come from dice, while the game draws from its own generator under the same seed, so a
 * traced seed can be replayed. The hero and lastTurn carry over between the fights of a seed.
 */
#include "model/Consumables.h"
#include "support/Arena.h"

namespace ninefold {
namespace {

constexpr int kSeeds = 2000;
constexpr int kFightsPerSeed = 3;
constexpr int kMaxSteps = 100000;

// A hero with random talents, enchantments and talismans, who presses buttons at random and at any time.
struct Brawl : Arena {
    explicit Brawl(int seed) : dice(seed) {
        game.random.Seed(seed);
        game.PrimalItemsDelivered.assign(5, true);
        levels.Restore(dice.Pick(EnumValues<IDNames>));
        statistics.CurrentLevel = dice.Range(0, kLastLevel + 1);
        statistics.roomsCleared = dice.Range(0, 14);
        sacrificialRoomsCleared = dice.Range(0, 11);
        talismanSpellPercent = dice.Range(0, 2) * 100;
        Equip();
        LearnTalents();
    }

    void Equip() {
        const int power = 1 << dice.Range(3, 12);
        Wield(dice.Pick(std::span(EnumValues<WeaponTypes>).first(5)), power, dice.Pick(EnumValues<WeaponSpeed>));
        for (int i = dice.Range(0, 80); i > 0; --i)
            Enchant(dice.Pick(EnumValues<EquipmentSlots>), dice.Pick(EnumValues<EnchantmentTypes>), dice.Range(0, 11));
        for (Talisman*& slot : hero.talismans.EquippedSlots) {
            if (dice.Percent() < 40) slot = &hero.talismans.GetTalismanWithName(dice.Pick(EnumValues<TalismanNames>));
        }
        for (UnitStat* stat : {&player.Level, &player.Strength, &player.Dexterity, &player.Intellect,
                               &player.BaseThorns, &player.LifeSteal})
            stat->SetBaseValue(static_cast<float>(dice.Range(0, 40)));
        player.BaseMaxHealth.SetBaseValue(static_cast<float>(dice.Range(100, 3000)));
        // Set after the maximum and the stats it depends on, such as Strength. LearnTalents runs
        // later, so a talent like fortitude can still raise the maximum above this value.
        player.SetCurrentHealth(player.MaxHealth());
    }

    void LearnTalents() {
        for (int i = dice.Range(0, 90); i > 0; --i) {
            Talent& talent = hero.talents.GetTalentWithName(dice.Pick(EnumValues<TalentNames>));
            // Must be tested before Unlocked is set below, or no talent would be listed; the test
            // also keeps a talent that is drawn twice from being listed twice.
            if (talent.Usage == Usages::ACTIVE && !talent.Unlocked) hero.talents.activeTalentList.push_back(&talent);
            talent.Unlocked = true;
            talent.Level = dice.Range(0, kMaxTalentLevel + 1);
        }
    }

    void PressSomething() {
        const std::vector<Talent*>& actives = hero.talents.activeTalentList;
        switch (dice.Range(0, 8)) {
            case 0: return combat.EndTurn();
            case 1: return combat.ThrowPotionAtEnemy(*CreatePotion(dice, 1));
            case 2: return combat.PlayerUsedAPotion();
            case 3:
                if (combat.FrontEnemy()) combat.EnemySelected(*dice.Pick(combat.GetEnemies()));
                return;
            case 4:
                if (!actives.empty()) combat.TalentUsed(*dice.Pick(actives));
                return;
            default: return combat.PlayerAttackingEnemy();
        }
    }

    // Two turn loops would show as a turn that begins before the pause after the last one is over.
    void CheckTurnsAreApart() {
        const auto& lines = combat.logs.Lines();
        const bool began = std::ranges::any_of(lines, [](const std::string& line) { return line.ends_with(" turn."); });
        if (began) {
            EXPECT_GE(clock.Now() - lastTurn, 400ms);
            lastTurn = clock.Now();
        }
        // Emptied at each step, so a turn line found above is new; an old one would be counted
        // again and fail the 400 ms check.
        combat.logs = {};
    }

    void Play(RoomTypes room) {
        ending.clear();
        combat.InitiateNewRoom(room);
        // Goes on after the last kill until the clock has nothing left to run, so late events meet
        // button presses too.
        for (int step = 0; (combat.InCombat && !player.Dead) || !clock.Idle(); ++step) {
            ASSERT_LT(step, kMaxSteps);
            // With nothing waiting on the clock, only the hero can move the fight on, so his turn
            // must be open.
            ASSERT_TRUE(!clock.Idle() || combat.IsHeroTurnOpen()) << "stalled";
            ASSERT_NE(combat.selectedEnemy, nullptr);
            ASSERT_EQ(combat.MarkedEnemy() != nullptr, combat.EnemyCount() > 0);
            ASSERT_TRUE(player.Dead || player.CurrentHealth() > 0);
            PressSomething();
            // The clock stands still in about four steps of ten, so several presses can land at
            // the same moment.
            if (dice.Percent() < 60) clock.RunNext();
            CheckTurnsAreApart();
        }
        if (player.Dead) return;
        EXPECT_EQ(ending, room == RoomTypes::Boss ? "rewards map boss save" : "rewards map save");
    }

    Random dice;
    // Lets a first turn at time zero pass: it comes 1000 ms after this, more than the 400
    // required.
    Duration lastTurn = -1s;
};

TEST(RandomFights, AllEndWithOneTurnAtATime) {
    using enum RoomTypes;
    int deaths = 0;
    for (int seed = 0; seed < kSeeds && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Brawl brawl(seed);
        for (int i = 0; i < kFightsPerSeed && !brawl.player.Dead; ++i) {
            const RoomTypes room = brawl.dice.Pick(std::array{Normal, Elite, Boss, Sacrificial});
            if (room == Sacrificial) brawl.combat.enemies.RestoreSacrificialPath(brawl.sacrificialRoomsCleared);
            brawl.Play(room);
        }
        deaths += brawl.player.Dead;
    }
    // More than 200 and fewer than 1800 deaths in 2000 seeds show that the random heroes try out
    // both endings, victory and death, often enough.
    EXPECT_GT(deaths, kSeeds / 10);
    EXPECT_LT(deaths, kSeeds * 9 / 10);
}

}  // namespace
}  // namespace ninefold
