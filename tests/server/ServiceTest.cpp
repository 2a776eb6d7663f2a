/*
 * Calls the service directly, without sockets, on a real database and with a clock that the tests
 * set. Requests go through small helpers for signing in, posting and reading; the replies are
 * compared with expected values and the tables are queried where a reply cannot tell. The longest
 * test compares rankings with a plain sort of the same entries.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/Random.h"
#include "server/TestDatabase.h"
#include "server/core/Service.h"

namespace ninefold {
namespace {

using namespace std::chrono;
using nlohmann::json;

class ServiceTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // A skip in the base's SetUp does not stop this one, so it has to ask. The service reads
        // the time through this fixture, and changing now moves its clock.
        if (!IsSkipped()) service.emplace(DriverFor(database), [this] { return now; });
    }

    json Get(const std::string& url) { return json::parse(service->Handle({.url = url}).body); }

    // The letter decides the user: the same letter gives the same code, whatever the name.
    json SignIn(char codeLetter, const std::string& name) {
        const json body{{"code", std::string(32, codeLetter)}, {"username", name}};
        return json::parse(service->Handle(JsonPost("/sessions", body.dump())).body);
    }

    int Post(const std::string& token, const std::string& body, const std::string& board = "normalV2") {
        return service->Handle({"POST", "/boards/" + board + "/entries", {{"authorization", "Bearer " + token}}, body})
            .status;
    }

    static std::string Entry(int score) { return fmt::format(R"({{"score":{},"data":{{}}}})", score); }

    system_clock::time_point now = sys_days{2026y / 12 / 26} + 13h + 30min;
    std::optional<Service> service;
};

TEST_P(ServiceTest, TellsEasternTimeInWinterAndSummer) {
    EXPECT_EQ(Get("/time")["currentDateTime"], "2026-12-26T08:30-05:00");
    // Two in the morning UTC is still ten in the evening of the day before, four hours behind in
    // summer.
    now = sys_days{2027y / 7 / 1} + 2h;
    EXPECT_EQ(Get("/time")["currentDateTime"], "2027-06-30T22:00-04:00");
}

TEST_P(ServiceTest, TakesUserAndTimeFromTheTokenAndItsOwnClock) {
    const std::string name = "Ada'); DROP TABLE entries;--\"";
    const json ada = SignIn('a', name);
    // The user, name and time in the body must be ignored in favour of the session and the clock.
    // The name with its quotes and the zero character must come back unchanged.
    ASSERT_EQ(Post(ada["token"], R"({"score":70,"user_id":"x","username":"x","timestamp":1,"data":{"b":"\u0000"}})"),
              201);

    const json expected{{"user_id", ada["user_id"]},
                        {"username", name},
                        {"score", 70},
                        {"timestamp", 63933888600},
                        {"data", {{"b", std::string(1, '\0')}}}};
    EXPECT_EQ(Get("/boards/normalV2/top")["entries"], json::array({expected}));
    // Another board stays empty, and parameters without a value count as not given.
    EXPECT_EQ(Get("/boards/daily/top?count=&interval=&end=&lowest_first=")["entries"], json::array());
}

TEST_P(ServiceTest, KnowsAUserByTheCodeAndKeepsNoSecretNorEndlessSessions) {
    const json first = SignIn('a', "Ada");
    const json other = SignIn('b', "Ada");
    EXPECT_NE(first["user_id"], other["user_id"]);
    const std::string stored = testing::PrintToString(Query("SELECT * FROM sessions"));
    EXPECT_THAT(stored, Not(testing::HasSubstr(std::string(32, 'a'))));
    EXPECT_THAT(stored, Not(testing::HasSubstr(first["token"].get<std::string>())));

    // With the first sign-in this makes one session more than a user may hold, so the oldest is
    // dropped and its token refused below. The other user's session is untouched.
    for (int i = 0; i < Store::kSessionsPerUser; ++i) EXPECT_EQ(SignIn('a', "Renamed")["user_id"], first["user_id"]);
    EXPECT_EQ(Post(first["token"], Entry(1)), 401);
    EXPECT_EQ(Post(other["token"], Entry(1)), 201);
}

TEST_P(ServiceTest, RefusesBadRequestsAndStoresNothing) {
    const std::string token = SignIn('a', "Ada")["token"];
    EXPECT_EQ(Post("", Entry(1)), 401);
    // The hash of a token does not work in place of the token.
    EXPECT_EQ(Post(HashOfSecret(token), Entry(1)), 401);
    EXPECT_EQ(Post(token, Entry(1), "other"), 404);
    // The width pads an empty string to 20,000 blanks.
    EXPECT_EQ(Post(token, fmt::format(R"({{"score":1,"data":{{"a":"{:20000}"}}}})", "")), 413);
    EXPECT_EQ(Post(token, R"({"score":1,"data":{"a":)" + std::string(50, '[') + std::string(50, ']') + "}}"), 400);
    // Negative, fractional, text, null, one above the largest signed 64-bit number, and too large
    // for a double.
    for (const char* score : {"-1", "1.5", "\"7\"", "null", "9223372036854775808", "1e999"}) {
        EXPECT_EQ(Post(token, fmt::format(R"({{"score":{},"data":{{}}}})", score)), 400) << score;
    }
    for (const char* body : {"", "{", "[]", R"({"score":1})", R"({"score":1,"data":3})", "{\"\xFF\":1}"}) {
        EXPECT_EQ(Post(token, body), 400) << body;
    }
    for (const json& refused : {SignIn('a', ""), SignIn('a', "a\nb"), SignIn('a', std::string(999, 'a'))}) {
        EXPECT_FALSE(refused.contains("token"));
    }
    EXPECT_EQ(service->Handle(JsonPost("/sessions", R"({"code":"short","username":"Ada"})")).status, 400);
    // A count of 0 and one of 101 lie just outside what is allowed.
    for (const char* query :
         {"count=0", "count=101", "count=1x", "interval=-1", "end=99999999999999999999", "a=\xFF"}) {
        EXPECT_EQ(service->Handle({.url = std::string("/boards/daily/top?") + query}).status, 400) << query;
    }
    for (const char* url : {"", "/", "/sessions", "/boards/other/top", "/boards/daily/users/nobody"}) {
        EXPECT_EQ(service->Handle({.url = url}).status, 404) << url;
    }
    EXPECT_EQ(Query("SELECT * FROM entries").size(), 0U);
    // The one session is from the sign-in at the top; the refused ones left nothing.
    EXPECT_EQ(Query("SELECT * FROM sessions").size(), 1U);
}

// The store merges hours and days; this sorts everything.
TEST_P(ServiceTest, EveryWindowMatchesAPlainSort) {
    struct Posted {
        int score;
        std::int64_t timestamp;
        int user;
    };
    // A fixed seed, so a failure can be repeated.
    Random random(7);
    const std::array users = {SignIn('a', "Ada"), SignIn('b', "Bo")};
    std::vector<Posted> posted;
    for (int i = 0; i < 200; ++i) {
        // Between 1 and 599 minutes, so 200 entries span about six weeks and no two share a
        // timestamp. Comparing timestamps therefore identifies entries.
        now += minutes(random.Range(1, 600));
        // With 60 possible scores for 200 entries, ties are certain.
        posted.push_back({random.Range(0, 60), service->Timestamp(), random.Range(0, 2)});
        ASSERT_EQ(Post(users[posted.back().user]["token"], Entry(posted.back().score)), 201);
    }
    for (int i = 0; i < 150; ++i) {
        // Both ends fall on an entry, or a second beside it.
        const int newest = random.Range(1, 200);
        const std::int64_t end = posted[newest].timestamp - random.Range(0, 2);
        // The first round asks for everything, with an interval of 0. Later ones cannot reach 0:
        // entries lie at least 60 seconds apart, and the shifts take off 2 at most.
        const std::int64_t first = i == 0 ? 0 : posted[random.Range(0, newest)].timestamp + random.Range(0, 2);
        const std::string window = fmt::format("?end={}&interval={}", end, i == 0 ? 0 : end - first);
        std::vector<Posted> expected;
        std::ranges::copy_if(posted, std::back_inserter(expected),
                             [&](const Posted& entry) { return entry.timestamp >= first && entry.timestamp <= end; });
        // Stable, so among equal scores the earlier entry comes first.
        std::ranges::stable_sort(expected, std::greater{}, &Posted::score);

        const auto best = std::ranges::find(expected, 1, &Posted::user);
        const json own = Get("/boards/normalV2/users/" + users[1]["user_id"].get<std::string>() + window);
        // The user's first entry in the sorted list is their best. Without one in the window the
        // reply has no timestamp, and both sides are 0.
        EXPECT_EQ(own.value("timestamp", 0L), best == expected.end() ? 0 : best->timestamp) << window;

        // Lowest first is the exact reverse, so ties then run from the latest to the earliest.
        if (i % 2 == 1) std::ranges::reverse(expected);
        const json top = Get(fmt::format("/boards/normalV2/top{}&lowest_first={}", window, i % 2 == 1))["entries"];
        // Without a count, ten entries at most are returned.
        ASSERT_EQ(top.size(), std::min<std::size_t>(expected.size(), 10)) << window;
        for (std::size_t k = 0; k < top.size(); ++k) EXPECT_EQ(top[k]["timestamp"], expected[k].timestamp) << window;
    }
}

TEST_P(ServiceTest, AFailedWriteIsNotAcknowledgedAndTheServiceRecovers) {
    const std::string token = SignIn('a', "Ada")["token"];
    // Hiding the table makes the insert fail while the session stays valid. Once it is back, the
    // same service and token must work without a restart.
    Query("ALTER TABLE entries RENAME TO hidden");
    EXPECT_EQ(Post(token, Entry(1)), 503);
    Query("ALTER TABLE hidden RENAME TO entries");
    EXPECT_EQ(Post(token, Entry(1)), 201);
}

NINEFOLD_ON_BOTH_DATABASES(ServiceTest);

}  // namespace
}  // namespace ninefold
