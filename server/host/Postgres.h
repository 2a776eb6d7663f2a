#pragma once

#include "server/core/Database.h"

namespace ninefold {

bool IsPostgres(const std::string& database);

// What is not a PostgreSQL address names a SQLite file.
SqlDriver DriverFor(const std::string& database);

}  // namespace ninefold
