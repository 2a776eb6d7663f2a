/*
 * Follows a run past its bosses: choosing the next stage, the secret level, delivery of the primal
 * items, the sacrificial path and the end of the run. Many tests save or resume midway, because
 * progress has to survive a rebuilt scene. The last two cover abandoning a run and the healing
 * potion's refill.
 */
#include "run/RunRig.h"

namespace ninefold {
namespace {

class Road : public RunRig {
public:
    void BeatFinalBoss() const {
        // The level and its stage are set before the fight, so that the boss falls as the last
        // level's boss.
        run->statistics.CurrentLevel = kLastLevel;
        run->levels.Restore(IDNames::Vexmire);
        Clear(RoomTypes::Boss);
    }

    void EnterPath() const {
        // Pressing the button again is fine when a resume has already put the panel before the
        // path on top.
        run->road.NewLevelButtonClicked();
        run->road.EnterSacrificialPath();
    }
};

TEST_F(Road, TheWayOnSurvivesASaveUntilAnUnlockedStageIsChosen) {
    Clear(RoomTypes::Boss);
    run->road.NewLevelButtonClicked();
    SaveAndResume();

    // Holding the pointer keeps the old item alive, so no new item can take its address and make
    // the comparison below misleading.
    const ItemPtr stock = run->shop.ItemsInSlots()[0];
    // A resume keeps the way on open, but the button has to be pressed again before a stage can be
    // picked.
    run->road.NewLevelButtonClicked();
    run->road.StageSelected(1);
    EXPECT_EQ(run->statistics.CurrentLevel, 0) << "the second level is locked";
    run->road.StageSelected(0);
    EXPECT_EQ(run->levels.CurrentLevel().IDName, IDNames::Swamp);
    EXPECT_EQ(run->statistics.CurrentLevel, 1);
    EXPECT_NE(run->shop.ItemsInSlots()[0], stock);
    // The new level has its own boss to beat before the hero may leave.
    EXPECT_FALSE(run->road.CanLeaveLevel());
}

TEST_F(Road, FiveSecretsOpenTheSecretLevelOnce) {
    run->statistics.secretsDiscovered = 4;
    Clear(RoomTypes::Boss);
    EXPECT_FALSE(run->road.ShowsSecretLevelButton());

    run->statistics.secretsDiscovered = 5;
    Clear(RoomTypes::Boss);
    EXPECT_TRUE(run->road.ShowsSecretLevelButton());
    SaveAndResume();
    run->road.SecretLevelBtnClicked();
    EXPECT_EQ(run->map.Map().GetNumberOfRooms(RoomTypes::Elite), 5);
    // This save is made on the secret map: the offer does not return, and the hero may leave
    // without killing a boss there.
    SaveAndResume();
    EXPECT_FALSE(run->road.ShowsSecretLevelButton());
    EXPECT_TRUE(run->road.CanLeaveLevel());
}

// More than four elite rooms make a secret level, so the fifth level's map with five of them, boss and all, offers
// no secret level after its boss.
TEST_F(Road, FiveEliteRoomsMakeASecretLevelEvenWithABoss) {
    run->statistics.CurrentLevel = kLastLevel;
    run->levels.Restore(IDNames::Vexmire);
    run->statistics.secretsDiscovered = 5;
    LevelMap map;
    // The boss stands on the default cell, which is the one clicked below. Enter would not do
    // here, as it loads a map of a single room.
    map.Place({.Type = RoomTypes::Boss, .Visible = true});
    for (int x = -2; x <= 2; ++x) map.Place({.Type = RoomTypes::Elite, .Position = {x, 1}});
    run->map.LoadMap(map);
    run->rooms.RoomClicked({});
    WinFight();
    TakeEverything();
    // Without this check the missing button could simply mean that the boss still lives.
    ASSERT_TRUE(run->road.Bosskilled());
    EXPECT_FALSE(run->road.ShowsSecretLevelButton());
}

TEST_F(Road, APrimalWeaponInTheOffHandDeliversTheWeapon) {
    BeatFinalBoss();
    // The weapon is put on after the boss has fallen, so the kill itself cannot have delivered it.
    run->inventory.EquipItem(
        std::make_shared<Item>(Item::Equipable(catalogue.SpecialItems[0], {}, {}, 0, SpecialItemTypes::Primal)), true);
    run->road.NewLevelButtonClicked();
    EXPECT_TRUE(game.TheThingKilled);
    EXPECT_EQ(game.PrimalItemsDelivered, (std::vector{true, false, false, false, false}));
}

TEST_F(Road, ThePathKeepsItsPlaceAndItsEndPanelOverAResume) {
    // With all five items delivered, the button leads to the panel before the path.
    game.PrimalItemsDelivered.assign(5, true);
    BeatFinalBoss();
    run->road.NewLevelButtonClicked();
    SaveAndResume();
    ASSERT_TRUE(run->panels.IsTop(RunPanels::PreSacrificial));
    ASSERT_FALSE(run->road.CanLeaveLevel());
    EnterPath();
    ASSERT_FALSE(run->road.CanLeaveLevel());
    for (int room = 0; room < 7; ++room) ClearNextRoom();
    run->ui.ShowMenuPanel();
    EXPECT_FALSE(run->ui.CanSaveAndExit());

    // Nothing is saved by hand here, so the place on the path must come from a save that the game
    // made itself.
    Resume();
    const auto& rooms = run->map.Map().Rooms();
    // Clicks each room in turn; the seven cleared ones and those still closed ignore it, so the
    // eighth is the one that starts a fight.
    for (const Room& room : rooms) run->rooms.RoomClicked(room.Position);
    EXPECT_EQ(run->combat.FrontEnemy()->EliteType, EliteTypes::None) << "the eighth room holds bosses, not elites";
    WinFight();
    TakeEverything();
    // 7 + 1 + 3 rooms make the eleven that end the path.
    for (int room = 8; room < 11; ++room) ClearNextRoom();

    Resume();
    ASSERT_TRUE(run->panels.IsTop(RunPanels::BeastEnd));
    EXPECT_TRUE(run->statistics.BeastKilled);
    EXPECT_EQ(run->statistics.SacrificialRoomsCleared, 11);
    run->road.BeastOverBtnClicked();
    EXPECT_EQ(game.GamesPlayed, 1);
}

TEST_F(Road, AnAbandonedRunIsScoredOnceAndTakesNoActionsBeforeItsPanel) {
    int endings = 0;
    const Connection ended = run->RunEnded.Connect([&](const HeroState&, Classes, int) { ++endings; });
    ClearNextRoom();
    for (int tries = 0; tries < 2; ++tries) {
        run->ui.ShowMenuPanel();
        run->ui.GoToTownClicked();
    }
    run->ui.ShowMenuPanel();
    run->ui.SaveEndExitClicked();
    // Pressed before the panel has had its time, so it does nothing. One second later the same
    // press works.
    run->ui.GoToTownButtonClicked();
    EXPECT_FALSE(run->rooms.CanEnter(run->map.Map().Rooms()[1].Position));
    EXPECT_FALSE(run->ui.WantsTown());
    EXPECT_FALSE(files.Exists("run.dat"));
    EXPECT_EQ(endings, 1);
    // Two tries at leaving still count the single kill once.
    EXPECT_EQ(game.EnemiesKilled, 1);

    run->clock.Advance(1s);
    run->ui.GoToTownButtonClicked();
    EXPECT_TRUE(run->ui.WantsTown());
}

TEST_F(Road, TheHealingPotionRefillsInTenHeroTurns) {
    EXPECT_FALSE(run->healingPotion.CanUse());
    Enter(RoomTypes::Normal);
    // Takes the sting out of the enemy's blows, so that the health read below is the potion's work
    // alone: 50 + 25 = 75.
    run->combat.FrontEnemy()->BonusDamage.SetBaseValue(-1000);
    run->combat.player.SetCurrentHealth(50);
    run->healingPotion.UseHealingPotion();
    EXPECT_EQ(run->combat.player.CurrentHealth(), 75);

    while (!run->healingPotion.CanUse()) {
        // Health is topped up before each turn ends, so the hero lives through the wait for the
        // refill.
        run->combat.player.SetCurrentHealth(100);
        run->ui.EndTurnButtonClicked();
        run->clock.RunUntilIdle();
    }
    EXPECT_EQ(run->combat.turns.FatigueCounter(), 10);
}

}  // namespace

}  // namespace ninefold
