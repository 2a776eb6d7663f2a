/*
 * Drives the headless game against a real Service in the same process, backed by an in-memory
 * SQLite database, so a tap and the request behind it are tested together. The fixture forwards
 * the game's HTTP requests to that service and owns the time the service reads, so a test can move
 * the clock by changing now. Entries arrive either through the game itself or through
 * StrangerPosts, and the tests then tap through the board and the hero preview. Tap audits the
 * screen after each control, which ties a layout complaint to the tap that caused it.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "driver/HeadlessGame.h"
#include "server/core/Service.h"
#include "server/core/Sqlite.h"
#include "support/SampleHero.h"

namespace ninefold {
namespace {

using nlohmann::json;

struct MonumentOnScreen : testing::Test {
    MonumentOnScreen() {
        // The game is already built when this body runs, so the server is attached before the
        // first Wait and requests made during those frames reach it.
        app.http.server = [this](const HttpRequest& request) { return service.Handle(request); };
        player.Wait();
    }

    void Tap(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) {
            player.Tap(control);
            player.Wait();
            EXPECT_THAT(app.game.Screen().Audit(), testing::IsEmpty()) << "after " << control;
        }
    }

    void StrangerPosts(const std::string& name, std::int64_t score, const json& data) {
        const json account{{"code", name + std::string(32, 'c')}, {"username", name}};
        const std::string token = json::parse(service.Handle(JsonPost("/sessions", account.dump())).body)["token"];
        HttpRequest post = JsonPost("/boards/normalV2/entries", json{{"score", score}, {"data", data}}.dump());
        post.headers.emplace_back("Authorization", "Bearer " + token);
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(service.Handle(post).Ok());
    }

    // Declared before service, so it already holds a value if the clock is read while the service
    // is being built.
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2027} / 1 / 5};
    Service service{SqliteDriver(":memory:"), [this] { return now; }};
    HeadlessGame app{ShippedCatalogue(), {.config = {.displayName = "Ada"}}};
    GuiDriver& player = app.player;
};

TEST_F(MonumentOnScreen, ShowsAPostedHeroWithItsItemsAndTalents) {
    const SampleHero hero(3);
    MainGameController& state = app.game.State();
    state.HatSelected = 2;
    state.CompanionSelected = 8;
    state.UnlockedItems.assign(state.UnlockedItems.size(), true);
    app.game.Online().AddScore(hero, Classes::Battle_Mage, 777);
    // The rivals score 1000, 910, 820, 730, 640, 550 and 460, which puts the hero's 777 among
    // them. Eight entries fill rows 0 to 7, so row 8 must not exist.
    for (int i = 0; i < 7; ++i) StrangerPosts("Rival " + std::to_string(i), 1000 - 90 * i, {{"playerClass", 4 * i}});

    Tap({"town.Monument"});
    EXPECT_TRUE(player.Shows("Battle Mage"));
    EXPECT_FALSE(player.Find("monument.row.8"));
    Tap({"monument.own", "preview.MainHand"});
    EXPECT_TRUE(player.Shows(hero.worn.MainHand()->name));
    Tap({"preview.card.augmentation", "augmentation.close", "preview.item.close", "preview.Ring"});
    EXPECT_TRUE(player.Shows(hero.worn.Ring()->name));
    Tap({"preview.item.close", "preview.talents"});
    EXPECT_TRUE(player.Shows(hero.talents.activeTalentList.front()->Name));
    Tap({"preview.talents.close", "preview.close"});
    player.Wait(3s);
    Tap({"monument.daily"});
    EXPECT_FALSE(player.Find("monument.own"));
}

TEST_F(MonumentOnScreen, ADailyRunEndsOnItsBoardAndStartsTheTimer) {
    Tap({"town.play", "start.new", "mode.daily", "weapon.Bow"});
    ASSERT_TRUE(app.game.Run());
    RunScene& run = *app.game.Run();
    run.statistics.EnemiesKilled = 4321;
    // Taken before the run ends, while the statistics can still be read through run.
    const std::string score = std::to_string(run.statistics.CalculatePlayerScore());
    run.combat.OnPlayerKill.Emit();
    player.Wait(2s);
    run.ui.GoToTownButtonClicked();
    player.Wait();

    // The clock started at midnight and now reads 17:53; the 5h 7m expected below runs to 23:00.
    now += 17h + 53min;
    Tap({"town.Monument"});
    EXPECT_FALSE(player.Find("monument.row.0"));
    player.Wait(3s);
    Tap({"monument.daily"});
    EXPECT_TRUE(player.Shows(score));
    Tap({"monument.close", "town.play", "start.new"});
    EXPECT_FALSE(player.CanTap("mode.daily"));
    EXPECT_TRUE(player.Shows("5h   7m"));
}

TEST_F(MonumentOnScreen, HostileEntriesBreakNeitherListNorPreview) {
    StrangerPosts(std::string(128, 'W'), INT64_MAX, json::parse(R"({"playerClass":99,"items":[1],"h":-1,"comp":{}})"));
    json item{{"id", 0}, {"upgrade_level", 999}, {"spec_t", 2}};
    // Both lists get 66 one-pair objects with keys falling from 65 to 0. The talents below run
    // from 0/0 to 6/19.
    for (int i = 0; i < 66; ++i) item["enchs"][i] = item["base_enchs"][i] = {{std::to_string(65 - i), "10"}};
    json data{{"items", {{"mainHandItem", item}, {"offHandItem", item}}}};
    for (int i = 0; i < 140; ++i) data["passive_talents"][i] = std::to_string(i % 7) + "/" + std::to_string(i / 7);
    StrangerPosts("<color=#F00>x</b>", 60, data);

    Tap({"town.Monument"});
    EXPECT_TRUE(player.Shows("<color=#F00>x</b>"));
    // The INT64_MAX entry ranks first and is row 0; the one with 60 points is row 1.
    Tap({"monument.row.0", "preview.talents", "preview.talents.close", "preview.close"});
    Tap({"monument.row.1", "preview.Offhand", "preview.item.close", "preview.talents"});
}

TEST_F(MonumentOnScreen, WithTheServerDownEveryPanelStillCloses) {
    app.http.server = nullptr;
    Tap({"town.signIn"});
    EXPECT_FALSE(player.CanTap("town.Monument"));
    Tap({"town.signIn"});
    EXPECT_TRUE(player.Shows("Offline"));
    Tap({"town.Monument"});
    EXPECT_TRUE(player.Shows("cannot be reached"));
    Tap({"monument.close", "town.play", "start.new"});
    EXPECT_FALSE(player.CanTap("mode.daily"));
    Tap({"mode.close"});
}

}  // namespace
}  // namespace ninefold
