#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace ninefold {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<std::int64_t, std::string>;
using SqlParameters = std::initializer_list<SqlValue>;  // $1, $2, ...
using SqlRow = std::vector<std::string>;
using SqlRows = std::vector<SqlRow>;

// Used by one thread at a time. Throws DatabaseError.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    virtual void RunScript(const std::string& sql) = 0;
    // One statement, prepared at its first use. What it wrote is on the disk when it returns.
    virtual SqlRows Run(const std::string& sql, SqlParameters parameters) = 0;

protected:
    // Beyond this many, the prepared statements are dropped and made afresh.
    static constexpr std::size_t kMostStatements = 32;
};

// All that differs between two kinds of database.
struct SqlDriver {
    std::function<std::unique_ptr<SqlConnection>()> connect;
    std::string serialKey;       // the type of a key that counts up by itself
    std::string beginExclusive;  // begins a transaction that other servers wait for
};

// Gives each concurrent caller a connection of its own.
class Database {
public:
    // Connects at once, and runs the script that makes the tables.
    Database(SqlDriver driver, const std::string& schema);

    SqlRows Run(const std::string& sql, SqlParameters parameters = {});

private:
    std::unique_ptr<SqlConnection> Borrow();

    SqlDriver driver_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
};

}  // namespace ninefold
