/*
 * Runs the server for real and talks to it over sockets, to check what a handler alone cannot
 * show: surviving a kill, owning a port, and limits on raw requests. Most tests start a process,
 * sign in through HTTP and then read the database directly.
 */
#include <fmt/format.h>
#include <netinet/in.h>
#include <unistd.h>

#include <future>
#include <latch>
#include <nlohmann/json.hpp>

#include "backends/online/CurlTransport.h"
#include "server/ServerProcess.h"
#include "server/TestDatabase.h"
#include "server/host/HttpServer.h"
#include "server/host/Postgres.h"

namespace ninefold {
namespace {

using ServerTest = DatabaseTest;

// Signs in with a fresh secret and returns a post ready to be sent repeatedly. The authorization
// is added last, and a later test picks it up from the back of the headers.
HttpRequest SignedPost(const CurlTransport& server) {
    const auto body = fmt::format(R"({{"code":"{}","username":"Ada"}})", NewSecret());
    const std::string token = nlohmann::json::parse(server(JsonPost("/sessions", body), {}).body)["token"];
    HttpRequest post = JsonPost("/boards/daily/entries", R"({"score":60,"data":{}})");
    post.headers.emplace_back("Authorization", "Bearer " + token);
    return post;
}

TEST_P(ServerTest, AcknowledgedEntriesAndSessionsSurviveAKillInMidFlight) {
    constexpr int kPosters = 4;
    ServerProcess process(database);
    const CurlTransport server(process.Url());
    const HttpRequest post = SignedPost(server);
    std::latch underWay(kPosters);
    const auto postUntilItDies = [&] {
        // Ten successes from each poster before the latch opens, so the kill falls while all four
        // are still posting.
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(server(post, {}).Ok());
        underWay.count_down();
        std::size_t acknowledged = 10;
        while (server(post, {}).Ok()) ++acknowledged;
        // The post that failed is not counted, though its entry may have been stored; hence at
        // least, not exactly, below.
        return acknowledged;
    };
    std::vector<std::future<std::size_t>> posters;
    for (int i = 0; i < kPosters; ++i) posters.push_back(std::async(std::launch::async, postUntilItDies));
    underWay.wait();
    ASSERT_EQ(process.Stop(SIGKILL), -1);
    std::size_t acknowledged = 0;
    for (auto& poster : posters) acknowledged += poster.get();

    ServerProcess restarted(database);
    EXPECT_TRUE(CurlTransport(restarted.Url())(post, {}).Ok());
    // The extra one is the post after the restart, whose old token shows that the session survived
    // too.
    EXPECT_GE(Query("SELECT id FROM entries").size(), acknowledged + 1);
}

TEST_P(ServerTest, StopsCleanlyAndWillNotShareItsPort) {
    ServerProcess process(database);
    // Address waits until the first server listens, so the rival surely meets a taken port.
    ServerProcess rival(database, process.Address());
    EXPECT_EQ(rival.Address(), "");
    EXPECT_EQ(process.Stop(SIGTERM), 0);
}

TEST_P(ServerTest, RefusesHostileBodiesOnTheWire) {
    ServerProcess process(database);
    const CurlTransport server(process.Url());
    const HttpRequest post = SignedPost(server);
    const auto statusWith = [&](const char* header, const char* value, std::size_t padding) {
        HttpRequest request{post.method, post.url, {post.headers.back(), {header, value}}, post.body};
        // Trailing blanks leave the JSON valid, so size alone earns the 413.
        request.body.append(padding, ' ');
        return server(request, {}).status;
    };
    EXPECT_EQ(statusWith("Accept", "*/*", 17'000), 413);
    EXPECT_EQ(statusWith("Transfer-Encoding", "chunked", 17'000), 413);
    EXPECT_EQ(statusWith("Content-Type", "multipart/form-data; boundary=x", 0), 400);
    EXPECT_EQ(statusWith("Content-Encoding", "gzip", 0), 400);
    EXPECT_TRUE(Query("SELECT id FROM entries").empty());
    // Chunked transfer by itself is accepted.
    EXPECT_EQ(statusWith("Transfer-Encoding", "chunked", 0), 201);
}

TEST_P(ServerTest, HeadersCanNeitherRunOnNorMultiplyTheReply) {
    ServerProcess process(database);
    const CurlTransport server(process.Url());
    const auto topWith = [&](std::size_t count, const std::string& header, const std::string& value) {
        HttpRequest request{.url = "/boards/daily/top"};
        request.headers.assign(count, {header, value});
        return server(request, {});
    };
    EXPECT_FALSE(topWith(100, "Padding", std::string(1000, 'x')).Ok());
    // Three overlapping ranges still give the plain body, once.
    EXPECT_EQ(topWith(1, "Range", "bytes=0-,0-,0-").body, R"({"entries":[]})");
}

TEST_P(ServerTest, HangsUpOnAClientThatNeverFinishes) {
    Service service(DriverFor(database));
    const HttpServer server(service, "127.0.0.1", 0, std::chrono::milliseconds(50));
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(server.Port())),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    int lettersLeft = 2000;
    // A letter each 10ms is never a pause of 50ms, so the limit must cover the whole request.
    // MSG_NOSIGNAL turns writing to a closed connection into an error instead of a fatal signal.
    while (lettersLeft > 0 && send(client, "G", 1, MSG_NOSIGNAL) == 1) {
        --lettersLeft;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(client);
    EXPECT_GT(lettersLeft, 0);
}

NINEFOLD_ON_BOTH_DATABASES(ServerTest);

}  // namespace
}  // namespace ninefold
