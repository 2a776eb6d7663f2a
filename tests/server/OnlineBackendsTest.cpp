/*
 * Tests the client's side of the online services: the transport and its background queue against a
 * local server that misbehaves on purpose, then the stored device code and the event file against
 * failing or full storage. The server runs on its own thread, and its stuck handler waits on a
 * latch that the fixture opens at the end.
 */
#include <httplib.h>

#include <fstream>
#include <latch>

#include "backends/online/CurlTransport.h"
#include "backends/online/OnlineBackends.h"
#include "platform/MemoryFiles.h"
#include "server/TestDatabase.h"

// The library that plays the bad server is not instrumented, so the guards of its statics go unseen.
extern "C" const char* __tsan_default_suppressions() {
    // ThreadSanitizer looks this function up by name and drops race reports that match the
    // library.
    return "race:libcpp-httplib.so";
}

namespace ninefold {
namespace {

using namespace std::chrono_literals;

// Answers /huge with too much, /moved with a redirection, and /stuck not before the test is over.
class BadServerTest : public testing::Test {
protected:
    BadServerTest() {
        server.Get("/huge", [](const auto&, httplib::Response& reply) {
            reply.set_content(std::string(CurlTransport::kMostReplyBytes + 1, 'x'), "application/octet-stream");
        });
        server.Get("/moved", [](const auto&, httplib::Response& reply) { reply.set_redirect("/huge"); });
        server.Get("/stuck", [this](const auto&, auto&) { over.wait(); });
        // Binding first yields the free port, so the address is known before the listening thread
        // starts.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~BadServerTest() override {
        // Must come first: a handler still waiting on the latch would keep the server from
        // finishing.
        over.count_down();
        server.stop();
    }

    std::latch over{1};
    httplib::Server server;
    std::string url;
    // Declared last, so it is destroyed and joined first, while the server and the latch still
    // exist.
    std::jthread listener;
};

TEST_F(BadServerTest, CurlGivesUpOnSlowHugeAndForeignReplies) {
    EXPECT_EQ(CurlTransport(url, 50ms)({.url = "/stuck"}, {}).status, 0);
    EXPECT_EQ(CurlTransport(url)({.url = "/huge"}, {}).status, 0);
    // The redirection is reported, not followed; following it would end at the huge reply and give
    // 0.
    EXPECT_EQ(CurlTransport(url)({.url = "/moved"}, {}).status, 302);
    EXPECT_EQ(CurlTransport("file://")({.url = "/etc/passwd"}, {}).body, "");
}

TEST_F(BadServerTest, AStuckRequestHoldsUpNeitherAnotherNorQuitting) {
    // With a day's timeout the stuck request cannot end by itself. The queue is destroyed before
    // the fixture opens the latch, so its destructor has to abandon the request, and without
    // calling back.
    BackgroundHttp http(CurlTransport(url, 24h));
    http.Send({.url = "/stuck"}, [](const HttpReply&) { ADD_FAILURE(); });
    bool answered = false;
    http.Send({.url = "/moved"}, [&, main = std::this_thread::get_id()](const HttpReply&) {
        // Replies are handed over on the thread that polls.
        EXPECT_EQ(std::this_thread::get_id(), main);
        answered = true;
    });
    while (!answered) http.Poll();
}

TEST(DeviceAccountTest, KeepsItsCodeUnlessItIsDamaged) {
    MemoryFiles files;
    DeviceAccount account(files, "Ada");
    files.failWrites = true;
    // A code that could not be stored is not handed out.
    EXPECT_FALSE(account.SignIn());
    files.failWrites = false;
    const std::string code = account.SignIn().value().authCode;

    files.failReads = true;
    // An unreadable file is no reason to make a new code, which would replace the old one.
    EXPECT_FALSE(account.SignIn());
    files.failReads = false;
    files.contents[DeviceAccount::kCodeFile] += "\n";
    EXPECT_EQ(account.SignIn().value().authCode, code);

    files.contents[DeviceAccount::kCodeFile] = "short";
    const std::string renewed = account.SignIn().value().authCode;
    EXPECT_GE(renewed.size(), 32U);
    EXPECT_NE(renewed, code);
}

TEST(AnalyticsFileTest, WritesJsonLinesWithinItsBound) {
    const ScratchFolder folder;
    AnalyticsFile analytics(folder.path / "events");
    // Roughly 800,000 bytes of filler, to push the log against its limit.
    for (int i = 0; i < 800; ++i) analytics.LogEvent({"filler", {{"text", std::string(1000, 'x')}}});
    analytics.LogEvent({"last", {{"text", "a\n\xFF"}, {"count", 1}}});

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) total += file.file_size();
    EXPECT_LE(total, 2 * AnalyticsFile::kMostBytes);
    std::ifstream file(folder.path / "events");
    std::string last;
    for (std::string line; std::getline(file, line);) last = line;
    // The line break is escaped, so the event stays on one line, and the invalid byte becomes a
    // replacement character.
    EXPECT_EQ(last, R"({"event":"last","parameters":{"text":"a\n�","count":1}})");
}

}  // namespace
}  // namespace ninefold
