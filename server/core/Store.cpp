/*
 * Keeps sessions and leaderboard entries in two tables and builds the SQL that reads and writes
 * them. Each entry is stored with the hour and the day of its timestamp, and TopEntries uses these
 * to rank a window from small pieces of an index. Numbers come back from the database as text, and
 * EntryOf turns them into a StoredEntry again.
 */
#include "server/core/Store.h"

#include <fmt/format.h>

namespace ninefold {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kHoursInDay = 24;
constexpr std::int64_t kDay = kHoursInDay * kHour;
// Bounds the length of the merged query: at most 24 hours and 31 days, so 55 heads.
constexpr std::int64_t kMostDaysMerged = 31;

// Runs at every start, so each statement must do no harm when its table or index exists. The
// exclusive transaction makes servers that start together take turns. The text is an fmt pattern,
// so a literal brace would have to be doubled. The indexes by hour and by day end in id and posted
// so that a head can be read from the index alone.
constexpr std::string_view kSchema = R"(
    {begin};
    CREATE TABLE IF NOT EXISTS sessions (
        id {key}, token_hash TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL, username TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id, id);
    CREATE TABLE IF NOT EXISTS entries (
        id {key}, board TEXT NOT NULL, user_id TEXT NOT NULL, username TEXT NOT NULL, score BIGINT NOT NULL,
        posted BIGINT NOT NULL, posted_hour BIGINT NOT NULL, posted_day BIGINT NOT NULL, data TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS entries_by_hour ON entries (board, posted_hour, score DESC, id, posted);
    CREATE INDEX IF NOT EXISTS entries_by_day ON entries (board, posted_day, score DESC, id, posted);
    CREATE INDEX IF NOT EXISTS entries_by_score ON entries (board, score DESC, id, posted);
    CREATE INDEX IF NOT EXISTS entries_by_user ON entries (board, user_id, posted);
    COMMIT)";

constexpr std::string_view kSelectEntries = "SELECT user_id, username, score, posted, data FROM entries";
constexpr std::string_view kInWindow = "board = $1 AND posted BETWEEN $2 AND $3";
constexpr std::string_view kBestFirst = "ORDER BY score DESC, id";
// The exact reverse of kBestFirst, ids included, so the same index can be read backwards. Among
// equal scores the later entry comes first here, being the worse one.
constexpr std::string_view kLowestFirst = "ORDER BY score, id DESC";

// An index by score alone wades through every better score from before the window, and one by time alone has to sort
// the whole window. So each day and each hour is ranked in an index, and their heads are merged: the window's first
// day, which lies partly outside it, hour by hour ($5 onwards), and the later days ($6 onwards) whole.
std::string MergedHeads(std::int64_t hours, std::int64_t laterDays, std::string_view order) {
    std::vector<std::string> heads;
    const auto addHead = [&](std::string_view period, std::int64_t offset) {
        // Each head takes the full $4 rows, since all the winners may lie in one hour or day. The
        // window's condition stays because the first hour and the last day can stick out of it.
        // Offsets are written into the text but the starting hour and day are parameters, so
        // windows of the same shape share one prepared statement.
        heads.push_back(
            fmt::format("SELECT * FROM (SELECT id, score FROM entries WHERE {} AND {} + {} {} LIMIT $4) head",
                        kInWindow, period, offset, order));
    };
    for (std::int64_t hour = 0; hour < hours; ++hour) addHead("posted_hour = $5", hour);
    for (std::int64_t day = 0; day < laterDays; ++day) addHead("posted_day = $6", day);
    return fmt::format("({}) heads", fmt::join(heads, " UNION ALL "));
}

std::string TopEntriesSql(const BoardWindow& window, std::string_view order) {
    // For a window from 180000 to 400000, the first hour is 50, which is hour 2 of day 2, so 22
    // hours remain in that day. The last second falls in day 4, so there are 2 later days. The
    // heads are then hours 50 to 71 and days 3 and 4.
    const std::int64_t hours = kHoursInDay - window.first / kHour % kHoursInDay;
    const std::int64_t laterDays = window.last / kDay - window.first / kDay;
    // Long windows, such as those without an interval, which begin at 0, take one plain query
    // instead.
    if (laterDays > kMostDaysMerged) return fmt::format("{} WHERE {} {} LIMIT $4", kSelectEntries, kInWindow, order);
    // The order is given twice: inside it picks the winners from the heads, and outside it sorts
    // them, since IN keeps no order.
    return fmt::format("{0} WHERE id IN (SELECT id FROM {1} {2} LIMIT $4) {2}", kSelectEntries,
                       MergedHeads(hours, laterDays, order), order);
}

// Expects the columns in the order of kSelectEntries, and empties the row's strings by moving them
// out.
StoredEntry EntryOf(SqlRow& row) {
    return {{std::move(row[0]), std::move(row[1])}, std::stoll(row[2]), std::stoll(row[3]), std::move(row[4])};
}

}  // namespace

Store::Store(const SqlDriver& driver)
    : database_(driver,
                fmt::format(kSchema, fmt::arg("begin", driver.beginExclusive), fmt::arg("key", driver.serialKey))) {}

void Store::AddSession(const std::string& tokenHash, const StoredUser& user) {
    database_.Run("INSERT INTO sessions (token_hash, user_id, username) VALUES ($1, $2, $3)",
                  {tokenHash, user.id, user.name});
    // Runs after the insert, so the new session counts among the 16 kept: a 17th sign-in ends the
    // user's oldest session. Ids grow with each insert, so they stand for age.
    database_.Run(
        "DELETE FROM sessions WHERE user_id = $1"
        " AND id NOT IN (SELECT id FROM sessions WHERE user_id = $1 ORDER BY id DESC LIMIT $2)",
        {user.id, kSessionsPerUser});
}

std::optional<StoredUser> Store::FindSession(const std::string& tokenHash) {
    const SqlRows rows = database_.Run("SELECT user_id, username FROM sessions WHERE token_hash = $1", {tokenHash});
    // The hash is UNIQUE, so there is one row at most.
    if (rows.empty()) return std::nullopt;
    return StoredUser{rows[0][0], rows[0][1]};
}

void Store::AddEntry(const std::string& board, const StoredEntry& entry) {
    // The hour and the day must be divided out just as TopEntriesSql does it, or entries would be
    // missed. A timestamp of 180000 gives hour 50 and day 2.
    database_.Run(
        "INSERT INTO entries (board, user_id, username, score, posted, posted_hour, posted_day, data)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
        {board, entry.user.id, entry.user.name, entry.score, entry.timestamp, entry.timestamp / kHour,
         entry.timestamp / kDay, entry.data});
}

std::vector<StoredEntry> Store::TopEntries(const BoardWindow& window, std::int64_t count, bool lowestFirst) {
    const std::string sql = TopEntriesSql(window, lowestFirst ? kLowestFirst : kBestFirst);
    std::vector<StoredEntry> entries;
    for (SqlRow& row : database_.Run(
             sql, {window.board, window.first, window.last, count, window.first / kHour, window.first / kDay + 1})) {
        entries.push_back(EntryOf(row));
    }
    return entries;
}

std::optional<StoredEntry> Store::BestEntry(const BoardWindow& window, const std::string& userId) {
    // "+ 0" keeps the planner off the indexes by score: one user's entries are few.
    const std::string sql =
        fmt::format("{} WHERE {} AND user_id = $4 ORDER BY score + 0 DESC, id LIMIT 1", kSelectEntries, kInWindow);
    SqlRows rows = database_.Run(sql, {window.board, window.first, window.last, userId});
    if (rows.empty()) return std::nullopt;
    return EntryOf(rows[0]);
}

}  // namespace ninefold
