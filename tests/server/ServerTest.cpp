#include <fmt/format.h>

#include <future>
#include <latch>
#include <nlohmann/json.hpp>

#include "backends/online/CurlTransport.h"
#include "server/ServerProcess.h"
#include "server/TestDatabase.h"

namespace ninefold {
namespace {

using ServerTest = DatabaseTest;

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
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(server(post, {}).Ok());
        underWay.count_down();
        std::size_t acknowledged = 10;
        while (server(post, {}).Ok()) ++acknowledged;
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
    EXPECT_GE(Query("SELECT id FROM entries").size(), acknowledged + 1);
}

TEST_P(ServerTest, StopsCleanlyAndWillNotShareItsPort) {
    ServerProcess process(database);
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
        request.body.append(padding, ' ');
        return server(request, {}).status;
    };
    EXPECT_EQ(statusWith("Accept", "*/*", 17'000), 413);
    EXPECT_EQ(statusWith("Transfer-Encoding", "chunked", 17'000), 413);
    EXPECT_EQ(statusWith("Content-Type", "multipart/form-data; boundary=x", 0), 400);
    EXPECT_EQ(statusWith("Content-Encoding", "gzip", 0), 400);
    EXPECT_TRUE(Query("SELECT id FROM entries").empty());
    EXPECT_EQ(statusWith("Transfer-Encoding", "chunked", 0), 201);
}

NINEFOLD_ON_BOTH_DATABASES(ServerTest);

}  // namespace
}  // namespace ninefold
