// Fills a database with entries, serves it on loopback and times the monument's four views.
#include <fmt/format.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <future>

#include "server/host/HttpServer.h"
#include "server/host/Postgres.h"

namespace ninefold {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Options {
    std::string database;
    std::int64_t entries = 1'000'000;
    // Reaches past the 30 days of the month view, so that about a third of the entries fall
    // outside it.
    std::int64_t days = 45;
    std::string best = "oldest";
    int clients = 4;
    int reads = 3000;
};

struct View {
    const char* name;
    const char* target;
};

// The intervals are in seconds: 86400 is one day, 604800 seven and 2592000 thirty.
constexpr std::array kViews = {View{"today", "/boards/normalV2/top?count=10&interval=86400"},
                               View{"week", "/boards/normalV2/top?count=10&interval=604800"},
                               View{"month", "/boards/normalV2/top?count=10&interval=2592000"},
                               View{"daily", "/boards/daily/top?count=10&interval=86400"}};

// Of entry n, the oldest being 1.
const std::map<std::string, std::string> kScores = {
    {"oldest", "$1 - n"}, {"newest", "n"}, {"scattered", "n * 2654435761 % 1000003"}};

// Writes all entries with one statement. The entries table must exist already, and a database that
// holds any entry is refused before anything is written.
void Fill(const Options& options, std::int64_t now) {
    const auto connection = DriverFor(options.database).connect();
    if (!connection->Run("SELECT id FROM entries LIMIT 1", {}).empty()) throw DatabaseError("it holds entries already");
    const bool postgres = IsPostgres(options.database);
    // Zero turns the limit off for this connection, as the insert below may run for long. SQLite
    // has no such setting.
    if (postgres) connection->RunScript("SET statement_timeout = 0");
    // Pads an empty string to 600 spaces, which makes 614 bytes with the JSON around it.
    const std::string data = fmt::format(R"({{"padding":"{:600}"}})", "");  // about the size of a real hero
    // The score is an SQL expression, which a bound parameter cannot carry, so it is formatted
    // into the text. Times are spread evenly up to now: with the defaults, entry 1000000 is posted
    // now and entry 1 is 3887996 seconds older, just under 45 days. Every fifth entry goes to the
    // daily board. User ids repeat after 50000 entries, a multiple of five, so each user stays on
    // one board.
    connection->Run(fmt::format(R"(
        WITH RECURSIVE numbers(n) AS (SELECT CAST(1 AS BIGINT) UNION ALL SELECT n + 1 FROM numbers WHERE n < $1)
        INSERT INTO entries (board, user_id, username, score, posted, posted_hour, posted_day, data)
        SELECT CASE WHEN n % 5 = 0 THEN 'daily' ELSE 'normalV2' END, 'user' || (n % 50000), 'Hero', {},
               posted, posted / 3600, posted / 86400, $4
        FROM (SELECT n, $2 - ($1 - n) * $3 / $1 AS posted FROM numbers) timed)",
                                kScores.at(options.best)),
                    {options.entries, now, options.days * 86400, data});
    // Done before the timing starts, so that the reads do not suffer from stale planner statistics
    // or a long write-ahead log.
    connection->RunScript(postgres ? "VACUUM ANALYZE" : "PRAGMA wal_checkpoint(TRUNCATE)");  // as each does by itself
}

std::vector<double> TimeReads(int port, const View& view, int reads) {
    httplib::Client client("127.0.0.1", port);
    std::vector<double> times;
    for (int read = 0; read < reads; ++read) {
        const auto start = Stopwatch::now();
        const httplib::Result reply = client.Get(view.target);
        // The clock is read before the reply is examined, which keeps the search through the body
        // out of the result.
        times.push_back(Milliseconds(Stopwatch::now() - start).count());
        // A board without entries counts as a failure too, since timing an empty answer would tell
        // nothing.
        if (!reply || reply->body.find("user_id") == std::string::npos) throw std::runtime_error("a read failed");
    }
    return times;
}

void Measure(const Options& options, int port, const View& view) {
    const auto start = Stopwatch::now();
    std::vector<std::future<std::vector<double>>> clients;
    for (int client = 0; client < options.clients; ++client) {
        // The launch policy gives each client a thread of its own. By default the calls could be
        // put off and run one after another.
        clients.push_back(std::async(std::launch::async, TimeReads, port, view, options.reads));
    }
    std::vector<double> times;
    // Waits for each client in turn, and passes on the exception if one of its reads failed.
    for (auto& client : clients) std::ranges::copy(client.get(), std::back_inserter(times));
    const double seconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
    std::ranges::sort(times);
    // The percentiles are picked from the sorted times: 4 clients with 3000 reads give 12000, so
    // places 6000 and 11880. The rate divides all reads by the time that passed for the clients
    // together.
    fmt::print(R"({{"view":"{}","best":"{}","p50_ms":{:.2f},"p99_ms":{:.2f},"reads_per_second":{:.0f}}})"
               "\n",
               view.name, options.best, times[times.size() / 2], times[times.size() * 99 / 100],
               static_cast<double>(times.size()) / seconds);
}

}  // namespace
}  // namespace ninefold

int main(int argc, char** argv) try {
    using namespace ninefold;
    Options options;
    CLI::App app("Times the leaderboard's views over HTTP");
    app.option_defaults()->always_capture_default();
    app.add_option("--database", options.database, "A new SQLite file, or an empty postgresql://...")->required();
    app.add_option("--entries", options.entries)->check(CLI::PositiveNumber);
    app.add_option("--days", options.days, "The entries are spread over so many")->check(CLI::PositiveNumber);
    // Accepts just the keys of kScores, so the lookup in Fill finds its expression.
    app.add_option("--best", options.best, "Which entries score best")->check(CLI::IsMember(kScores));
    app.add_option("--clients", options.clients)->check(CLI::PositiveNumber);
    app.add_option("--reads", options.reads, "Of each view, by each client")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    // Comes before Fill, which needs the table that a new database file does not have yet.
    Service service(DriverFor(options.database));
    Fill(options, service.Timestamp());
    // Port 0 lets the system pick a free one, which is then asked for below.
    const HttpServer server(service, "127.0.0.1", 0);
    for (const View& view : kViews) Measure(options, server.Port(), view);
} catch (const std::exception& error) {
    fmt::print(stderr, "leaderboard-benchmark: {}\n", error.what());
    return 1;
}
