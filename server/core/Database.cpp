/*
 * Runs each statement on an idle connection, or on a new one when none is idle, and keeps the
 * connection for the next caller if the statement succeeds. The mutex guards only the idle list,
 * so statements on different connections can overlap.
 */
#include "server/core/Database.h"

namespace ninefold {

Database::Database(SqlDriver driver, const std::string& schema) : driver_(std::move(driver)) {
    idle_.push_back(driver_.connect());
    idle_.back()->RunScript(schema);
}

SqlRows Database::Run(const std::string& sql, SqlParameters parameters) {
    std::unique_ptr<SqlConnection> connection = Borrow();
    try {
        SqlRows rows = connection->Run(sql, parameters);
        const std::scoped_lock lock(mutex_);
        idle_.push_back(std::move(connection));
        return rows;
    } catch (const DatabaseError&) {
        // If the database has restarted, the other connections are dead too.
        const std::scoped_lock lock(mutex_);
        // The failed connection is not in the list: it is closed as its pointer goes out of scope.
        idle_.clear();
        throw;
    }
}

std::unique_ptr<SqlConnection> Database::Borrow() {
    std::unique_lock lock(mutex_);
    if (idle_.empty()) {
        // Connecting may be slow, so others can borrow and return connections meanwhile.
        lock.unlock();
        return driver_.connect();
    }
    std::unique_ptr<SqlConnection> connection = std::move(idle_.back());
    idle_.pop_back();
    return connection;
}

}  // namespace ninefold
