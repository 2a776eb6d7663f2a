/*
 * Takes one seasoned run through its map, level-up, battle, level, effect, buff and
 * sacrificial-path screens and keeps pictures of them. TourFights hands the same RunScene to each
 * step, so a step inherits the level, fight and player stats that the one before it left behind.
 * Most of the state is set straight on the controllers rather than by taps, and game time is then
 * let pass before a picture is taken. Fight is the usual way from one staged room to the next, and
 * it relies on ClearStage to end the old one.
 */
#include <fmt/format.h>

#include "playtest/screens/Chapters.h"
#include "playtest/screens/Heroes.h"

namespace ninefold {
namespace {

// Sends the enemies off unbeaten, and waits until the stage is empty.
void ClearStage(Tour& tour, RunScene& run) {
    for (Enemy* enemy : run.combat.GetEnemies()) run.combat.enemies.RemoveEnemy(*enemy);
    // Takes from the back and looks at the list afresh each round, so no iterator is held across a
    // removal.
    while (!run.combat.player.buffs.empty())
        BuffController::RemoveBuffFromUnit(run.combat.player, run.combat.player.buffs.back());
    run.combat.InCombat = false;
    tour.ClosePanels();
    // Twelve frames of 250 ms make three seconds of game time. The length is fixed, so a slower
    // exit from the stage would need more frames.
    for (int frame = 0; frame < 12; ++frame) tour.app.game.Frame({}, 250ms);
}

void Fight(Tour& tour, RunScene& run, RoomTypes type, std::string_view name) {
    ClearStage(tour, run);
    run.combat.InitiateNewRoom(type);
    run.ui.ActivateTab(RunTabs::Skills);
    tour.player.Wait(1s);
    tour.Snap(name);
}

// As a player sees it, two thirds of the way through.
void TourMap(Tour& tour, RunScene& run) {
    // span::first needs at least this many rooms on the generated level.
    constexpr std::size_t kRoomsWalked = 12;
    run.map.NewLevel();
    // The walk is done on a local map, and the run sees it only when LoadMap hands it back below.
    LevelMap map = run.map.Map();
    for (const Room& room : std::span(map.Rooms()).first(kRoomsWalked)) {
        // A hidden room cannot have been walked yet, and the boss is left standing.
        if (!room.Visible || room.Type == RoomTypes::Boss) continue;
        map.MarkCleared(room.Position);
        map.RevealNeighbours(room.Position);
    }
    run.map.LoadMap(map);
    tour.Visit("map", {"tab.map"});
}

void TourSecret(Tour& tour, RunScene& run) {
    // Caps the search, so that a run in which no secret turns up cannot loop for ever.
    constexpr int kMostRooms = 100;
    for (int room = 0; room < kMostRooms && !run.rooms.CurrentSecret(); ++room) {
        ClearStage(tour, run);
        tour.Enter(RoomTypes::Normal);
    }
    tour.Snap("secret");
    tour.Tap({"stage.secret"});
}

// Spells have been cast, and one is in the air.
void TourBattle(Tour& tour, RunScene& run) {
    run.levels.Restore(IDNames::Thundra);
    ClearStage(tour, run);
    run.combat.InitiateNewRoom(RoomTypes::Boss);
    run.ui.ActivateTab(RunTabs::Skills);
    tour.player.Wait(1s);
    const auto cast = [&](TalentNames name, Duration wait) {
        const auto slots = run.talentBar.Slots();
        // Turns a talent's name into its slot number. A talent that is not on the bar would give
        // the number one past the last slot, so the three cast below have to be among those that
        // StartSeasonedRun selects.
        run.talentBar.Cast(static_cast<int>(std::ranges::find(slots, name, &Talent::talentName) - slots.begin()));
        tour.player.Wait(wait);
    };
    cast(TalentNames::shield_up, 1s);
    cast(TalentNames::frostbolt, 450ms);
    // The short wait is what catches the fireball in flight. The two seconds after the picture let
    // it land before the next step clears the stage.
    cast(TalentNames::fireball, 200ms);
    tour.Snap("battle");
    tour.player.Wait(2s);
    tour.ClosePanels();
}

void TourLevels(Tour& tour, RunScene& run) {
    run.statistics.roomsCleared = 12;
    for (const Level& level : tour.catalogue.AllLevels) {
        // The level is kept both by name and by stage number, and both have to be set before its
        // fights begin.
        run.levels.Restore(level.IDName);
        run.statistics.CurrentLevel = static_cast<int>(level.Stage);
        Fight(tour, run, RoomTypes::Normal, fmt::format("level-{}", NameOf(level.IDName)));
        Fight(tour, run, RoomTypes::Boss, fmt::format("boss-{}", NameOf(level.IDName)));
    }
}

void TourPath(Tour& tour, RunScene& run) {
    run.map.SacrificialPath();
    run.combat.enemies.RestoreSacrificialPath(9);
    Fight(tour, run, RoomTypes::Sacrificial, "trio");
    LevelMap walked;
    // Lays ten cleared rooms in rows of five, so room 7 lies at {7 % 5, 7 / 5} = {2, 1}. This map
    // is what changes between the "trio" and the "beast" fight, which are otherwise started alike.
    for (int room = 0; room < 10; ++room)
        walked.Place({.Type = RoomTypes::Sacrificial, .Cleared = true, .Position = {room % 5, room / 5}});
    run.map.LoadMap(walked);
    Fight(tour, run, RoomTypes::Sacrificial, "beast");
    for (const BeasOfChaosTypes type : EnumValues<BeasOfChaosTypes>) {
        // Changes the form of the beast already on the stage, so the front enemy must have its
        // Beast set by the fight above.
        run.combat.FrontEnemy()->Beast->CurrentType = type;
        tour.player.Wait(1500ms);
        tour.Snap(fmt::format("beast-{}", NameOf(type)));
    }
}

void TourEffects(Tour& tour, RunScene& run) {
    CombatController& combat = run.combat;
    for (const Effects effect : EnumValues<Effects>) {
        // Aims at the second enemy, and at() throws if there is none. TourFights starts an elite
        // room just before this step.
        combat.visuals.CreateVisualEffect(effect, combat.player, combat.GetEnemies().at(1), {8, false});
        tour.player.Wait(IsProjectile(effect) ? 260ms : 220ms);
        tour.Snap(fmt::format("effect-{}", NameOf(effect)));
        // Long enough for one effect to fade before the next is created, so that pictures do not
        // show two.
        tour.player.Wait(2s);
    }
    // The picture is named for a critical hit, so chance is taken out of it. Nothing here sets the
    // value back, and later steps keep it.
    combat.player.BaseCriticalChance.SetBaseValue(100);
    tour.player.Tap("fight.attack");
    tour.player.Wait(250ms);
    tour.Snap("critical-hit");
    tour.player.Wait(2s);
    tour.ClosePanels();
}

void TourBuffs(Tour& tour, RunScene& run) {
    CombatController& combat = run.combat;
    // Each unit takes as many as it can hold.
    for (std::size_t first = 0; Unit * unit : combat.aliveUnits) {
        // Starts further along the list for each unit, at 0, 12, 24 and so on, so that the units
        // show different buffs. subspan needs the start to lie within the list, which limits how
        // many units may be alive.
        for (const BuffType type : std::span(EnumValues<BuffType>).subspan(first)) {
            combat.buffs.ApplyBuffOnUnit(&combat.player, unit, type, {.level = 1, .duration = 9});
        }
        first += 12;
    }
    tour.player.Wait(1s);
    tour.Snap("buffs");
    tour.Visit("info-mode", {"stage.info"});
    tour.Visit("hero-description", {"stage.hero"});
    tour.Tap({"unit.close"});
    run.unitDescription.ShowUnitInfoPanel(*combat.FrontEnemy());
    tour.Visit("enemy-description");
    tour.Tap({"unit.close"});
    // The button is a toggle, so it is tapped only if the mode is still on; a blind tap could
    // switch it on again.
    if (run.unitDescription.InfoModeOn()) tour.Tap({"stage.info"});
}

}  // namespace

void TourFights(Tour& tour) {
    RunScene& run = StartSeasonedRun(tour, 1);
    run.levels.Restore(IDNames::Swamp);

    TourMap(tour, run);
    run.levelUp.LevelupPlayer(8, Classes::Battle_Mage);
    tour.Visit("level-up");
    // Asked for while the first level-up is still open. The confirm in the next Visit closes that
    // one and leads to the ultimates, and the confirm after it closes those.
    run.levelUp.LevelupPlayer(10, Classes::Battle_Mage);
    tour.Visit("ultimates", {"levelup.confirm"});
    tour.Tap({"levelup.confirm"});
    TourBattle(tour, run);
    tour.LeaveRoomForNotch();
    TourSecret(tour, run);
    TourLevels(tour, run);
    // TourLevels leaves the run on the last level of the catalogue, so a level is chosen again for
    // the elites. Their fight then serves TourEffects and TourBuffs as well, and TourPath comes
    // last because it puts the run on another map.
    run.levels.Restore(IDNames::Caves);
    Fight(tour, run, RoomTypes::Elite, "elites");
    TourEffects(tour, run);
    TourBuffs(tour, run);
    TourPath(tour, run);
}

}  // namespace ninefold
