#include <thread>

#include "backends/files/DiskFiles.h"
#include "backends/online/OnlineBackends.h"
#include "server/ServerProcess.h"
#include "server/TestDatabase.h"
#include "support/SampleHero.h"
#include "town/TownScene.h"

namespace ninefold {
namespace {

// A launched game on the real backends, signed in.
struct Launch {
    Launch(const std::filesystem::path& directory, const std::string& server, const std::string& name)
        : files(directory), backends(directory, files, server, name) {
        RunUntil([&] { return online.gameServices.State() >= SignInStates::Offline; });
    }

    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 20'000 && !done(); ++frame) {
            online.Update(16ms);
            std::this_thread::sleep_for(1ms);
        }
    }

    Monument& OpenMonument() {
        town.hub.Open(TownPanels::Monument);
        RunUntil([&] { return town.monument->ListState() == ListStates::Shown && town.monument->OwnEntry(); });
        return *town.monument;
    }

    DiskFiles files;
    OnlineBackends backends;
    MainGameController game{ShippedCatalogue(), files};
    OnlineServices online{game, backends.http, backends.account, backends.analytics};
    FixedClock wallClock;
    TownScene town{game, wallClock, &online};
};

// The player quits the moment the hero falls.
void DieAndQuit(const std::filesystem::path& directory, const std::string& server, const std::string& name,
                Classes heroClass, int score) {
    Launch launch(directory, server, name);
    launch.game.HatSelected = score / 100;
    launch.online.AddScore(SampleHero(score), heroClass, score);
}

void ExpectPreview(Monument& monument, int rank, const std::string& name, Classes heroClass, int score) {
    ASSERT_EQ(monument.Scores().size(), 2U);
    EXPECT_EQ(monument.RankOf(*monument.OwnEntry()), 3 - rank);
    monument.PlayerInfoButtonClicked(monument.Scores()[rank - 1]);
    ASSERT_TRUE(monument.Preview());
    const LeaderboardEntry& entry = monument.Preview()->Entry();
    EXPECT_EQ(entry.username, name);
    EXPECT_EQ(entry.score, score);
    EXPECT_EQ(entry.data.playerClass, heroClass);
    EXPECT_EQ(entry.data.hat, &*ShippedCatalogue().hats[score / 100]);
    ExpectSameGear(entry.data, SampleHero(score));
}

using TwoGamesTest = DatabaseTest;

TEST_P(TwoGamesTest, PostAndPreviewEachOthersHero) {
    // On PostgreSQL each has a server of its own, and both make the schema at the same moment.
    ServerProcess first(database);
    std::optional<ServerProcess> second;
    if (IsPostgres(database)) second.emplace(database);
    const std::string adasServer = first.Url();
    const std::string bosServer = second ? second->Url() + "/" : adasServer;

    DieAndQuit(folder.path / "ada", adasServer, "Ada", Classes::Mage, 301);
    DieAndQuit(folder.path / "bo", bosServer, "Bø", Classes::Rogue, 202);

    Launch ada(folder.path / "ada", bosServer, "Ada");
    Launch bo(folder.path / "bo", adasServer, "Bø");
    ExpectPreview(ada.OpenMonument(), 2, "Bø", Classes::Rogue, 202);
    ExpectPreview(bo.OpenMonument(), 1, "Ada", Classes::Mage, 301);
}

NINEFOLD_ON_BOTH_DATABASES(TwoGamesTest);

TEST(EmbeddedServiceTest, GivesALeaderboardAndADailyRunWithNoServer) {
    const ScratchFolder folder;
    DieAndQuit(folder.path / "new", "", "", Classes::Mage, 301);
    using enum std::filesystem::perms;
    EXPECT_EQ(status(folder.path / "new" / DeviceAccount::kCodeFile).permissions(), owner_read | owner_write);

    Launch launch(folder.path / "new", "", "");
    ASSERT_TRUE(launch.OpenMonument().OwnEntry());
    EXPECT_EQ(launch.town.monument->OwnEntry()->score, 301);

    TownController& hub = launch.town.hub;
    hub.ClosePanel();
    hub.Open(TownPanels::NewGame);
    hub.LoadLevelBtn();
    launch.RunUntil([&] { return hub.CanSelectMode(PlayModes::Daily); });
    EXPECT_TRUE(hub.CanSelectMode(PlayModes::Daily));
}

}  // namespace
}  // namespace ninefold
