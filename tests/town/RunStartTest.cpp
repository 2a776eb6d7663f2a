/*
 * Follows a run from the new game panel through mode and weapon to the end of loading, for new,
 * saved and daily runs. The wall clock stands still at one morning, while the time that governs
 * daily runs arrives as a separate signal which the tests send themselves. Loading advances by
 * steps on the scene's clock, so a test can stop between two of them.
 */
#include "TownFixture.h"

namespace ninefold {
namespace {

constexpr DateTime kMorning = DateTime::At(std::chrono::year{2026} / 3 / 17, 10h);

struct RunStart : TownFixture {
    RunStart() { wallClock.now = kMorning; }

    // The time is sent after the mode panel is open. Without one, the daily mode stays closed.
    void OpenModes(std::optional<DateTime> networkTime) {
        hub.Open(TownPanels::NewGame);
        hub.LoadLevelBtn();
        if (networkTime) game.OnNewCurrentDateTime.Emit(*networkTime);
    }

    TownController& hub = town.hub;
};

TEST_F(RunStart, ANewRunTakesItsWeaponAndLoads) {
    for (const WeaponTypes type : std::span(EnumValues<WeaponTypes>).first(5)) {
        EXPECT_EQ(hub.StartingWeaponOf(type).WeapType, type);
    }
    float progress = 0;
    // Half per step, so the first step shows 50 and the second ends the loading.
    hub.loadStep = [&] { return progress += 0.5f; };
    // A choice made while another panel is open must be ignored; the bow chosen later is the one
    // that counts.
    hub.WeaponSelected(WeaponTypes::Sword);  // its panel is not open
    OpenModes({});
    EXPECT_FALSE(hub.CanSelectMode(PlayModes::Daily));
    hub.ModeSelected(PlayModes::Normal);
    hub.WeaponSelected(WeaponTypes::Bow);
    // Closing must not break off a load that has begun.
    hub.ClosePanel();
    town.clock.RunNext();
    EXPECT_EQ(hub.CurrentPanel(), TownPanels::Loading);
    EXPECT_EQ(hub.LoadText(), "50");
    EXPECT_FALSE(hub.WantsRun());

    town.clock.RunUntilIdle();
    EXPECT_TRUE(hub.WantsRun());
    EXPECT_EQ(game.StartingWeapon->WeapType, WeaponTypes::Bow);
    EXPECT_EQ(game.LastDailyRun, DateTime{});
    // The seed is the wall clock's tick count cut to 32 bits, so a generator seeded alike must
    // give the same first number.
    EXPECT_EQ(game.random.Range(0, 1 << 30),
              Random(static_cast<std::int32_t>(kMorning.ticks.count())).Range(0, 1 << 30));
}

TEST_F(RunStart, TheLoadingFigureIsItsFloatInTheDefaultDecimalForm) {
    game.saves.SaveRun({});
    float progress = 0;
    hub.loadStep = [&] { return progress; };
    hub.Open(TownPanels::NewGame);
    hub.LoadSavedRun();
    // Steps outside 0 to 1 are held at the ends, so -1 shows 0 and 2 shows 100. A third shows the
    // rounding of a float at seven digits.
    for (const auto& [step, text] : {std::pair{-1.0f, "0"}, {0.455f, "45.5"}, {1 / 3.0f, "33.33334"}, {2.0f, "100"}}) {
        progress = step;
        town.clock.RunNext();
        EXPECT_EQ(hub.LoadText(), text) << step;
    }
    EXPECT_TRUE(hub.WantsRun());
}

TEST_F(RunStart, ADailyRunIsSeededByTheDayAndStamped) {
    OpenModes(kMorning);
    hub.ModeSelected(PlayModes::Daily);
    hub.WeaponSelected(WeaponTypes::Staff);
    EXPECT_EQ(game.currentPlayMode, PlayModes::Daily);
    // The seed is the day of the month, 17, so two runs on the same day draw the same numbers.
    EXPECT_EQ(game.random.Range(0, 1 << 30), Random(17).Range(0, 1 << 30));
    // The stamp lies one hour before the time received, which is why a full day after it is only
    // 23 hours after the run.
    EXPECT_EQ(Stored().LastDailyRun, kMorning - 1h);
}

TEST_F(RunStart, TheNextDailyRunOpensAfter23Hours) {
    game.LastDailyRun = kMorning - 1h;
    // It is now 03:53 on the next day and the stamp says 09:00, so 5 hours and 7 minutes are left
    // of the 24.
    OpenModes(kMorning + 17h + 53min);
    EXPECT_EQ(hub.DailyTime(), "  5h   7m");
    // Too early, so the click leaves the mode panel where it is.
    hub.ModeSelected(PlayModes::Daily);
    EXPECT_EQ(hub.CurrentPanel(), TownPanels::GameMode);
    game.OnNewCurrentDateTime.Emit(kMorning + 23h);
    EXPECT_TRUE(hub.CanSelectMode(PlayModes::Daily));
    EXPECT_EQ(hub.DailyTime(), "");
}

TEST_F(RunStart, AChosenModeStopsTheDailyClockUntilTheTownStartsAgain) {
    OpenModes(kMorning);
    ASSERT_TRUE(hub.CanSelectMode(PlayModes::Daily));
    hub.ModeSelected(PlayModes::Normal);
    hub.ClosePanel();
    // The later time is ignored once a mode has been chosen, and the daily time keeps its first
    // value.
    OpenModes(kMorning + 1h);
    EXPECT_FALSE(hub.CanSelectMode(PlayModes::Daily));
    EXPECT_EQ(game.CurrentDailyTime, kMorning - 1h);

    hub.ClosePanel();
    // A second scene on the same game listens for the time anew, as after a return to the town.
    TownScene again(game, wallClock);
    again.hub.Open(TownPanels::NewGame);
    again.hub.LoadLevelBtn();
    game.OnNewCurrentDateTime.Emit(kMorning + 1h);
    EXPECT_TRUE(again.hub.CanSelectMode(PlayModes::Daily));
}

TEST_F(RunStart, BackingOutOfDailySpendsNothing) {
    game.saves.SaveRun({});
    OpenModes(kMorning);
    // Only the mode is chosen and no weapon, so the daily run has not begun and nothing is
    // stamped. Continuing the saved run then falls back to the normal mode.
    hub.ModeSelected(PlayModes::Daily);
    EXPECT_EQ(hub.CurrentPanel(), TownPanels::WeaponSelect);
    hub.ClosePanel();
    hub.Open(TownPanels::NewGame);
    hub.LoadSavedRun();
    town.clock.RunUntilIdle();
    EXPECT_TRUE(hub.WantsRun());
    EXPECT_EQ(game.gameType, GameTypes::Load);
    EXPECT_EQ(game.currentPlayMode, PlayModes::Normal);
    EXPECT_EQ(game.LastDailyRun, DateTime{});
}

TEST_F(RunStart, ContinuingInTheDailyModeStampsTheDailyRunAgain) {
    game.saves.SaveRun({});
    game.currentPlayMode = PlayModes::Daily;
    // Stamped as it stands, without taking off another hour.
    game.CurrentDailyTime = kMorning;
    hub.Open(TownPanels::NewGame);
    hub.LoadSavedRun();
    EXPECT_EQ(hub.CurrentPanel(), TownPanels::Loading);
    EXPECT_EQ(Stored().LastDailyRun, kMorning);
}

TEST_F(RunStart, ADamagedRunIsSetAsideAndCannotBeContinued) {
    // Unreadable as a run: its content is kept under another name, a message is raised and the
    // panel stays open.
    files.contents["run.dat"] = "junk";
    hub.Open(TownPanels::NewGame);
    hub.LoadSavedRun();
    EXPECT_EQ(hub.CurrentPanel(), TownPanels::NewGame);
    EXPECT_EQ(files.contents.at("run.dat.damaged-1"), "junk");
    EXPECT_TRUE(game.messages.Current());
}

}  // namespace
}  // namespace ninefold
