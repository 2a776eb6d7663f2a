/*
 * Shows the town first as a beginner and then as a veteran sees it, and after that the monument
 * with its lists of scores. TourMonument answers the game's requests from a Service in the same
 * process, fills it with rivals, ends a late run and looks at the result. The stages build on one
 * another: resources are set before the screens that show them, and failures are switched on last
 * because they stay on.
 */
#include <nlohmann/json.hpp>

#include "playtest/screens/Chapters.h"
#include "playtest/screens/Heroes.h"
#include "server/core/Service.h"
#include "server/core/Sqlite.h"

namespace ninefold {
namespace {

void TourBuildings(Tour& tour) {
    for (const Buildings building : EnumValues<Buildings>) {
        const std::string name(NameOf(building));
        tour.Visit(name, {"town." + name});
        // Closed at once, since the next building is tapped in the town itself.
        tour.Tap({"building.close"});
    }
    tour.Visit("unlocked-item", {"town.Mystic", "building.item.20"});
    tour.Tap({"unlock.close", "building.close"});
}

void TourHall(Tour& tour) {
    tour.Visit("hall-upgrades", {"town.TownHall"});
    tour.Visit("hall-talents", {"hall.talents", "hall.tree.ELEM_MAGIC"});
    tour.Visit("hall-talent", {"hall.talent.7"});
    tour.Visit("hall-statistics", {"talent.close", "hall.stats"});
    tour.Visit("hall-achievements", {"hall.achievements"});
    while (tour.player.CanTap("achievements.next")) tour.Tap({"achievements.next"});
    tour.Tap({"hall.close"});
}

void PostRivals(Service& service) {
    using nlohmann::json;
    // The name made of W's is far wider than the others and shows how the list copes with it.
    constexpr std::array kNames{
        "Brunhilde", "WWWWWWWWWWWWWWWWWWWWWWWW", "Cato", "Dagny", "Emeric", "Fenna", "Gwydion", "Hilde", "Ivo",
        "Jorun"};
    for (int rank = 0; const std::string name : kNames) {
        // The code is built from the name, so different names give different accounts. Each signs
        // in for its own token, which the entry below has to carry.
        const json account{{"code", name + std::string(32, 'c')}, {"username", name}};
        const std::string token = json::parse(service.Handle(JsonPost("/sessions", account.dump())).body)["token"];
        // Shifting halves the score with each rank: 1,234,567, then 617,283, then 308,641, so the
        // rivals are already in falling order.
        const json entry{{"score", 1'234'567 >> rank}, {"data", {{"playerClass", 3 * rank}}}};
        HttpRequest post = JsonPost("/boards/normalV2/entries", entry.dump());
        post.headers.emplace_back("Authorization", "Bearer " + token);
        service.Handle(post);
        ++rank;
    }
}

}  // namespace

void TourTown(Tour& tour) {
    MainGameController& state = tour.state;
    // The early screens come before BecomeVeteran, which loads a whole save over this state.
    state.Wood = state.Stone = state.Gems = state.Gold = 60;
    state.BlacksmithLevel = 1;
    tour.Visit("early-building", {"town.Blacksmith"});
    tour.Visit("early-item", {"building.item.9"});
    tour.Visit("early-upgrades", {"unlock.close", "building.close", "town.TownHall"});
    tour.Visit("early-upgrade", {"hall.upgrade.Trainers"});
    tour.Visit("early-achievements", {"upgrade.close", "hall.achievements"});
    tour.Visit("early-talents", {"hall.talents", "talents.next"});
    tour.Visit("early-companions", {"hall.upgrades", "hall.close", "town.Cosmetics"});
    tour.Tap({"cosmetics.close"});

    tour.BecomeVeteran();
    tour.LeaveRoomForNotch();
    // Set after the veteran's save is loaded, since loading would replace the amounts.
    state.Wood = state.Stone = state.Gems = state.Gold = 123'456;
    state.EnemiesKilled = state.GoldCollected = state.GamesPlayed = state.GamesWon = 98'765;
    // The largest int is the longest number these statistics can show.
    state.DamageDealt = state.DamageHealed = state.HighestDamage = std::numeric_limits<int>::max();
    tour.Visit("veteran");
    TourBuildings(tour);
    TourHall(tour);
    tour.Visit("companions", {"town.Cosmetics"});
    tour.Visit("hats", {"cosmetics.hats", "cosmetics.slot.2"});
    tour.Visit("bracelet", {"cosmetics.close", "town.Bracelet"});
    tour.Visit("talismans", {"bracelet.close", "town.Collection"});
    tour.Visit("talisman", {"collection.Fireball"});
    tour.Visit("settings", {"talisman.close", "collection.close", "town.settings"});
    // Closing the settings saves them, which is how the failure comes to be seen.
    tour.app.files.failWrites = true;
    tour.Visit("failed-save", {"settings.close"});
}

void TourMonument(Tour& tour) {
    // The database lives in memory and goes with the service. The clock stands still at 20,000
    // days after the epoch, so nothing that depends on the date differs from one run to the next.
    Service service{SqliteDriver(":memory:"), [] { return std::chrono::system_clock::time_point{20'000 * 24h}; }};
    // The lambda refers to the local service, so it must not stay in place once this function
    // returns.
    tour.app.http.server = [&](const HttpRequest& request) { return service.Handle(request); };
    PostRivals(service);
    tour.state.Wood = tour.state.Stone = 140;
    tour.state.Gems = tour.state.Gold = 35;
    tour.state.CompanionSelected = 10;
    tour.Visit("signed-in");

    RunScene& run = StartLateRun(tour);
    tour.state.HatSelected = 2;
    run.statistics.EnemiesKilled = run.statistics.CoinsEearned = run.statistics.WoodCollected = 12'345;
    // Puts on the weapon that FillBag left in slot 0 before the run ends, so that the hero on the
    // monument wears it when preview.MainHand is opened.
    run.inventory.EquipItem(run.inventory.ItemAt(0), false);
    run.combat.KillPlayer(true);
    tour.player.Wait(4s);
    tour.Snap("late-game-over");
    tour.Visit("list", {"over.town", "town.Monument"});
    tour.Visit("hero", {"monument.own"});
    tour.Visit("hero-item", {"preview.MainHand"});
    tour.Visit("hero-talents", {"preview.item.close", "preview.talents"});
    tour.Tap({"preview.talents.close", "preview.close"});
    tour.player.Wait(3s);
    // PostRivals writes to one board only and the run was a normal one, so the daily list has no
    // entries.
    tour.Visit("empty", {"monument.daily"});
    // Leaves the next request without an answer for the "unreachable" picture, and also lets go of
    // the lambda before the service is destroyed.
    tour.app.http.server = nullptr;
    tour.player.Wait(3s);
    tour.Visit("unreachable", {"monument.week"});
}

}  // namespace ninefold
