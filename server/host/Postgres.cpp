/*
 * Runs the core's SQL on PostgreSQL through libpq. DriverFor looks at the address and gives either
 * the SQLite driver or one whose `connect` opens a PostgresConnection. Run turns its parameters
 * into texts, finds or makes a prepared statement for the SQL and turns the answer into rows.
 * Results pass through Checked, which owns them and turns failures into DatabaseError.
 */
#include "server/host/Postgres.h"

#include <libpq-fe.h>

#include <array>
#include <unordered_map>

#include "server/core/Sqlite.h"

namespace ninefold {
namespace {

constexpr Oid kBigintType = 20;
constexpr Oid kTextType = 25;

// Planning a top-ten query takes far longer than running it, so each is planned once, and not compiled. No query here
// gains from reading a whole table, though a plan made while the table was small may think so.
constexpr const char* kSettings =
    "SET plan_cache_mode = force_generic_plan; SET jit = off; SET max_parallel_workers_per_gather = 0;"
    "SET enable_seqscan = off; SET enable_bitmapscan = off; SET enable_hashjoin = off; SET enable_mergejoin = off;"
    "SET statement_timeout = '10s'; SET client_min_messages = warning";

class PostgresConnection final : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url) {
        // Later keywords win over earlier ones, and the address is expanded where `dbname` stands,
        // so it may override the first two: with ?connect_timeout=30 the wait is 30 seconds, not
        // 5. The null ends the list.
        const std::array<const char*, 4> keys = {"connect_timeout", "client_encoding", "dbname", nullptr};
        const std::array<const char*, 4> values = {"5", "UTF8", url.c_str(), nullptr};
        connection_.reset(PQconnectdbParams(keys.data(), values.data(), /*expand_dbname=*/1));
        if (PQstatus(connection_.get()) != CONNECTION_OK) throw DatabaseError(PQerrorMessage(connection_.get()));
        RunScript(kSettings);
    }

    void RunScript(const std::string& sql) override { Checked(PQexec(connection_.get(), sql.c_str())); }

    SqlRows Run(const std::string& sql, SqlParameters parameters) override {
        std::vector<std::string> texts;
        for (const SqlValue& value : parameters) {
            const auto* text = std::get_if<std::string>(&value);
            texts.push_back(text ? *text : std::to_string(std::get<std::int64_t>(value)));
        }
        // Filled only once `texts` is complete, as a growing vector moves its strings and would
        // leave these pointers dangling.
        std::vector<const char*> values;
        for (const std::string& text : texts) values.push_back(text.c_str());
        const std::string& name = Prepared(sql, parameters);
        return RowsOf(*Checked(PQexecPrepared(connection_.get(), name.c_str(), static_cast<int>(values.size()),
                                              values.data(), nullptr, nullptr, 0)));
    }

private:
    struct Release {
        void operator()(PGconn* connection) const { PQfinish(connection); }
        void operator()(PGresult* result) const { PQclear(result); }
    };
    using Result = std::unique_ptr<PGresult, Release>;

    Result Checked(PGresult* returned) const {
        Result result(returned);
        const ExecStatusType status = PQresultStatus(returned);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            throw DatabaseError(PQerrorMessage(connection_.get()));
        }
        return result;
    }

    // The parameter types are fixed by the first call with a given text, so the same SQL must
    // bring the same kinds of value again.
    const std::string& Prepared(const std::string& sql, SqlParameters parameters) {
        if (const auto known = names_.find(sql); known != names_.end()) return known->second;
        // All statements go at once, on the server and here. New names are numbered by the map's
        // size, so dropping single entries could produce a name that is still in use.
        if (names_.size() > kMostStatements) {
            RunScript("DEALLOCATE ALL");
            names_.clear();
        }
        std::vector<Oid> types;
        for (const SqlValue& value : parameters) {
            types.push_back(std::holds_alternative<std::string>(value) ? kTextType : kBigintType);
        }
        const std::string name = "statement" + std::to_string(names_.size());
        Checked(PQprepare(connection_.get(), name.c_str(), sql.c_str(), static_cast<int>(types.size()), types.data()));
        // Noted after the server has accepted it, so that a failed statement is not taken for a
        // prepared one next time.
        return names_[sql] = name;
    }

    static SqlRows RowsOf(const PGresult& result) {
        SqlRows rows(PQntuples(&result));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < PQnfields(&result); ++column) {
                // A NULL arrives as an empty text, which is what PQgetvalue gives for it.
                rows[row].emplace_back(PQgetvalue(&result, row, column));
            }
        }
        return rows;
    }

    std::unique_ptr<PGconn, Release> connection_;
    std::unordered_map<std::string, std::string> names_;  // of the prepared statements, by their text
};

}  // namespace

bool IsPostgres(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

SqlDriver DriverFor(const std::string& database) {
    if (!IsPostgres(database)) return SqliteDriver(database);
    // The address is captured by copy, as the driver outlives this call. The advisory lock belongs
    // to the transaction, so commit or rollback releases it.
    return {.connect = [database] { return std::make_unique<PostgresConnection>(database); },
            .serialKey = "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY",
            .beginExclusive = "BEGIN; SELECT pg_advisory_xact_lock(9)"};
}

}  // namespace ninefold
