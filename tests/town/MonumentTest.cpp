/*
 * Opens the town's monument against a server that answers from a table and checks the lists, ranks
 * and waiting times it shows. Requests are answered only as time passes, so each test sets its
 * replies first, then opens the panel or changes the view, and lets time run before it looks.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/MemoryFiles.h"
#include "support/FakeOnline.h"
#include "support/TestCatalogue.h"
#include "town/TownScene.h"

namespace ninefold {
namespace {

// The interval is in seconds, and 86400 of them make a day.
constexpr const char* kToday = "/boards/normalV2/top?count=10&interval=86400";
constexpr const char* kOwnToday = "/boards/normalV2/users/me?interval=86400";

std::string Entry(std::string_view user, int score) {
    // Doubled braces stand for single ones in fmt. The user serves as both id and shown name.
    return fmt::format(R"({{"user_id":"{0}","username":"{0}","score":{1},"timestamp":5}})", user, score);
}

std::string List(const std::vector<std::string>& entries) {
    return fmt::format(R"({{"entries":[{}]}})", fmt::join(entries, ","));
}

class MonumentTest : public testing::Test {
protected:
    // Gives the sign-in time to finish before the test begins.
    MonumentTest() { Pass(1s); }

    // The scene and the online services keep separate time, so both must be moved on together.
    void Pass(Duration time) {
        town.clock.Advance(time);
        fake.services.Update(time);
    }

    void Open() {
        // Closing first makes this a real reopening that asks the server again, even if the panel
        // is already open.
        town.hub.ClosePanel();
        town.hub.Open(TownPanels::Monument);
        Pass(1s);
    }

    MemoryFiles files;
    MainGameController game{ShippedCatalogue(), files};
    FakeOnline fake{game};
    FixedClock wallClock;
    TownScene town{game, wallClock, &fake.services};
    Monument& monument = *town.monument;
};

TEST_F(MonumentTest, OpensOnlyWhileSignedIn) {
    EXPECT_TRUE(town.hub.CanOpen(TownPanels::Monument));
    fake.services.gameServices.DisconnectFromGameServices();
    EXPECT_FALSE(town.hub.CanOpen(TownPanels::Monument));
}

TEST_F(MonumentTest, ListsTenDistinctEntriesAndSkipsBadOnes) {
    // Nested so deeply that a parser which recurses without a limit would exhaust the stack. Only
    // this entry may be lost, not the list.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    std::vector<std::string> entries = {Entry("a", 99), deep, Entry("a", 99), Entry("b", -1), Entry("me", 98)};
    // The second "a" and the negative score drop out. After 99 and 98 there is room for eight
    // more, 20 down to 13.
    for (int score = 20; score > 0; --score) entries.push_back(Entry("c", score));
    fake.replies[kToday] = List(entries);
    fake.replies[kOwnToday] = Entry("me", 98);
    Open();
    ASSERT_EQ(monument.Scores().size(), 10U);
    EXPECT_EQ(monument.Scores().back().score, 13);
    EXPECT_FALSE(monument.IsOwn(monument.Scores()[0]));
    EXPECT_TRUE(monument.IsOwn(monument.Scores()[1]));
    EXPECT_EQ(monument.RankOf(*monument.OwnEntry()), 2);

    // A score of 1 is not among the ten listed, and rank 0 stands for that.
    fake.replies[kOwnToday] = Entry("me", 1);
    Open();
    monument.PlayerInfoButtonClicked(*monument.OwnEntry());
    ASSERT_TRUE(monument.Preview());
    EXPECT_EQ(monument.Preview()->Rank(), 0);
}

TEST_F(MonumentTest, EachViewWaitsItsTurnAndHasItsOwnEntries) {
    fake.replies[kToday] = List({});
    fake.replies[kOwnToday] = Entry("me", 98);
    Open();
    for (const auto& [view, url] : {std::pair{ScoreTimes::Week, "/boards/normalV2/top?count=10&interval=604800"},
                                    {ScoreTimes::Daily, "/boards/daily/top?count=10&interval=86400"},
                                    {ScoreTimes::Month, "/boards/normalV2/top?count=10&interval=2592000"}}) {
        fake.replies[url] = List({Entry(NameOf(view), 1)});
        // One millisecond short of the three seconds that must pass before another view can be
        // chosen.
        Pass(2999ms);
        EXPECT_FALSE(monument.CanSelectView(view));
        Pass(1ms);
        // The view on show cannot be chosen again, even after the wait.
        EXPECT_FALSE(monument.CanSelectView(monument.CurrentView()));
        monument.SelectView(view);
        Pass(1s);
        EXPECT_EQ(monument.Scores().at(0).username, NameOf(view));
        // The server has no own entry for this view, so the one from the first view must not
        // linger.
        EXPECT_FALSE(monument.OwnEntry());
    }
}

TEST_F(MonumentTest, IgnoresALateAnswerAndOutlivesNonsense) {
    fake.replies[kToday] = List({});
    Open();
    Pass(3s);
    fake.replies["/boards/daily/users/me?interval=86400"] = Entry("me", 7);
    fake.replies[kToday] = "<html>";
    monument.SelectView(ScoreTimes::Daily);
    // No time passes between choosing the daily view and reopening, so the daily answer is still
    // under way. Its score of 7 must not turn up in the new view.
    Open();
    EXPECT_FALSE(monument.OwnEntry());
    EXPECT_EQ(monument.ListState(), ListStates::Unreachable);
    town.hub.ClosePanel();
    EXPECT_EQ(town.hub.CurrentPanel(), TownPanels::None);
}

}  // namespace
}  // namespace ninefold
