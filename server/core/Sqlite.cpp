/*
 * Implements the SqlConnection interface on SQLite, with one database handle per connection and a
 * cache of prepared statements keyed by their SQL text. Run fetches or prepares the statement,
 * binds the parameters, steps through the rows as text and resets the statement for its next use.
 * SQLite's error codes go through Check, which throws them as DatabaseError.
 */
#include "server/core/Sqlite.h"

#include <sqlite3.h>

#include <unordered_map>

namespace ninefold {
namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kBusyMilliseconds = 5000;

class SqliteConnection final : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& path) {
        // The allocator's statistics would put every thread behind one lock.
        [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3* opened = nullptr;
        // NOMUTEX drops SQLite's own lock on the connection, which is why two threads must never
        // use one connection at once.
        const int result = sqlite3_open_v2(path.c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite usually hands back a handle even when opening fails. Owning it before the check
        // gets it closed, and lets Check read the message from it.
        database_.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
        // With a write-ahead log, readers and a writer do not block each other. FULL syncs the log
        // at each commit, which keeps the promise that a finished write is on the disk.
        RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }

    void RunScript(const std::string& sql) override {
        Check(sqlite3_exec(database_.get(), sql.c_str(), nullptr, nullptr, nullptr));
    }

    SqlRows Run(const std::string& sql, SqlParameters parameters) override {
        sqlite3_stmt* statement = Prepared(sql);
        int number = 0;
        for (const SqlValue& value : parameters) Bind(statement, ++number, value);
        SqlRows rows;
        while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(RowOf(statement));
        // The reset also ends the statement's hold on the database; without it a read would stay
        // open while the connection lies idle.
        Check(sqlite3_reset(statement));  // repeats the last step's error
        return rows;
    }

private:
    struct Release {
        void operator()(sqlite3* database) const { sqlite3_close(database); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(database_.get()));
    }

    sqlite3_stmt* Prepared(const std::string& sql) {
        // Store builds its ranking queries in many shapes, so the cache needs a limit. Clearing
        // comes before the lookup, as it would destroy a statement already fetched.
        if (statements_.size() > kMostStatements) statements_.clear();
        auto& statement = statements_[sql];
        // Also true when an earlier attempt to prepare this text failed and left an empty slot, so
        // it is tried again.
        if (!statement) {
            sqlite3_stmt* prepared = nullptr;
            Check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &prepared, nullptr));
            statement.reset(prepared);
        }
        return statement.get();
    }

    void Bind(sqlite3_stmt* statement, int number, const SqlValue& value) const {
        // To SQLite "$2" is a name, not a position.
        const int index = sqlite3_bind_parameter_index(statement, ("$" + std::to_string(number)).c_str());
        // A parameter that the SQL does not mention is skipped. Store relies on this: it passes $5
        // and $6 even to queries that lack them.
        if (index == 0) return;
        const auto* text = std::get_if<std::string>(&value);
        // TRANSIENT makes SQLite copy the text, so the statement keeps no pointer into the
        // caller's string.
        Check(text ? sqlite3_bind_text(statement, index, text->c_str(), -1, SQLITE_TRANSIENT)
                   : sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value)));
    }

    static SqlRow RowOf(sqlite3_stmt* statement) {
        SqlRow row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // Numbers arrive as decimal text, and NULL as an empty string. The copy is needed
            // because SQLite's pointer is good only until the next step or reset.
            row.emplace_back(text ? text : "");
        }
        return row;
    }

    // Must stay above statements_: members are destroyed in reverse order, and the statements have
    // to be finalized before the database can close.
    std::unique_ptr<sqlite3, Release> database_;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace

SqlDriver SqliteDriver(std::string path) {
    return {.connect = [path = std::move(path)] { return std::make_unique<SqliteConnection>(path); },
            .serialKey = "INTEGER PRIMARY KEY",
            .beginExclusive = "BEGIN IMMEDIATE"};
}

}  // namespace ninefold
