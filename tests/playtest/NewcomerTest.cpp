/*
 * Checks the decisions of the newcomer bot one at a time, plus one figure of the balance report. A
 * test puts a fresh run into a chosen state, calls Act and reads the choice off the scene. Act
 * performs a single step, so the tests call it repeatedly and run the clock until idle where the
 * game has to finish something in between.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "playtest/bots/NewcomerBot.h"
#include "playtest/runs/Report.h"
#include "run/RunScene.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

// As the members depend on one another in the order of their declaration, keep that order: the
// scene goes before the game it was started from.
struct FreshRun {
    FreshRun() {
        game.StartingWeapon = Item::Equipable(game.catalogue.itemBases.front());
        scene = RunScene::Start(game);
    }

    // Sets health as a share of the maximum, cut down to a whole number, so the real share can lie
    // slightly below the one asked for.
    void SetHealth(float fraction) {
        Player& hero = scene->combat.player;
        hero.SetCurrentHealth(static_cast<int>(fraction * static_cast<float>(hero.MaxHealth())));
    }

    // Builds a new item from the shipped base of that name. The name must exist in the catalogue,
    // as the search result is used directly.
    static ItemPtr Make(std::string_view name) {
        const auto& bases = ShippedCatalogue().itemBases;
        return std::make_shared<Item>(Item::Equipable(*std::ranges::find(bases, name, &ItemBase::Name)));
    }

    MemoryFiles files;
    MainGameController game{ShippedCatalogue(), files};
    std::unique_ptr<RunScene> scene;
    NewcomerBot bot;
};

TEST(Newcomer, DrinksOnlyBelowFortyPercent) {
    for (const auto& [health, drinks] : {std::pair(0.45f, false), std::pair(0.41f, false), std::pair(0.35f, true)}) {
        FreshRun run;
        ASSERT_TRUE(run.bot.Act(*run.scene));  // into the first room's fight
        run.scene->clock.RunUntilIdle();
        // The bot can drink only when the hero may act, so the test stops here if the fight has
        // not yet reached that point.
        ASSERT_TRUE(run.scene->combat.IsHeroTurnOpen());
        run.SetHealth(health);
        run.bot.Act(*run.scene);
        // A running cooldown is the sign that the potion was drunk. The cases at 0.45 and 0.41
        // keep the limit from creeping upwards.
        EXPECT_EQ(run.scene->healingPotion.Cooldown() > 0, drinks) << health;
    }
}

// The start room is done. An elite and the boss lie next to it, an ordinary room further off.
TEST(Newcomer, TakesTheNearestRoomButLeavesElitesToTheHaleAndTheBossToTheEnd) {
    struct Case {
        float health;
        bool farRoomCleared;
        Cell chosen;
    };
    // From the start room at (-4, 0) the elite and the boss are one cell away and the ordinary
    // room two, so distance alone would never choose the ordinary room.
    constexpr Cell kElite{-3, 0}, kFar{-4, 2}, kBoss{-4, -1};
    // At 0.7 the bot takes the elite. At 0.55 it walks past elite and boss to the ordinary room,
    // and once that is cleared it goes to the boss, still leaving the elite alone. The last case
    // shows that a hale hero prefers the elite to the boss.
    for (const auto& [health, farRoomCleared, chosen] :
         {Case{0.7f, false, kElite}, Case{0.55f, false, kFar}, Case{0.55f, true, kBoss}, Case{0.7f, true, kElite}}) {
        FreshRun run;
        LevelMap map;
        map.Place({.Type = RoomTypes::Normal, .Cleared = true, .Visible = true, .Position = {-4, 0}});
        map.Place({.Type = RoomTypes::Elite, .Visible = true, .Position = kElite});
        map.Place({.Type = RoomTypes::Normal, .Cleared = farRoomCleared, .Visible = true, .Position = kFar});
        map.Place({.Type = RoomTypes::Boss, .Visible = true, .Position = kBoss});
        run.scene->map.LoadMap(map);
        run.SetHealth(health);
        ASSERT_TRUE(run.bot.Act(*run.scene));
        ASSERT_TRUE(run.scene->map.CurrentRoom());
        EXPECT_EQ(run.scene->map.CurrentRoom()->Position, chosen) << health << ' ' << farRoomCleared;
    }
}

// Arrows show their damage, and a shield's armour is no reason to give them up.
TEST(Newcomer, PutsOnBetterArrowsAndLeavesAShieldInTheBag) {
    FreshRun run;
    run.scene->hero.worn[EquipmentSlots::Offhand] = FreshRun::Make("Goose Quills");
    // The shield goes into the bag before the darts, so a bot that took the first offhand item it
    // found would fail.
    run.scene->inventory.AddItemToInventory(FreshRun::Make("Herald's Shield"));
    run.scene->inventory.AddItemToInventory(FreshRun::Make("Marsh Darts"));
    ASSERT_TRUE(run.bot.Act(*run.scene));  // opens the item
    ASSERT_TRUE(run.bot.Act(*run.scene));  // and equips it
    run.scene->clock.RunUntilIdle();
    EXPECT_EQ(run.scene->hero.worn[EquipmentSlots::Offhand]->name, "Marsh Darts");
    run.bot.Act(*run.scene);  // and looks no further at the bag
    // The shield is still there; opening its panel again would mean that the bot keeps
    // reconsidering it.
    EXPECT_FALSE(run.scene->panels.IsOpen(RunPanels::Item));
}

// Only the first boss fight of a run counts, and only the runs that reach one.
TEST(Newcomer, TheReportGivesTheMedianHealthOnReachingTheFirstBoss) {
    // Builds a record with just the room type and the health before each fight, the two things
    // this figure needs.
    const auto run = [](std::vector<std::pair<RoomTypes, float>> fights) {
        RunRecord record;
        for (const auto& [room, health] : fights) record.fights.push_back({.room = room, .healthBefore = health});
        return record;
    };
    using enum RoomTypes;
    const std::vector<Career> careers{
        {.runs = {run({{Normal, 1}, {Boss, 0.3f}, {Normal, 0.2f}, {Boss, 0.9f}})}},
        {.runs = {run({{Normal, 1}, {Elite, 0.8f}}), run({{Boss, 0.62f}})}},
        {.runs = {run({{Boss, 0.5f}})}},
    };
    // The careers give 30, 62 and 50, with 50 in the middle. The later boss fight at 0.9 is
    // ignored, and so is the second career's first run, which meets no boss.
    EXPECT_EQ(BalanceReport(careers, ShippedCatalogue())["medianPercentHealthAtFirstBoss"], 50);
    // No careers give null, which keeps "no data" apart from a median of 0.
    EXPECT_TRUE(
        BalanceReport(std::span(careers).first(0), ShippedCatalogue())["medianPercentHealthAtFirstBoss"].is_null());
}

}  // namespace
}  // namespace ninefold
