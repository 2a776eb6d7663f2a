#pragma once

#include "server/core/Database.h"

namespace ninefold {

// The file is made if it is missing.
SqlDriver SqliteDriver(std::string path);

}  // namespace ninefold
