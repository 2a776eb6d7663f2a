#pragma once

#include <optional>

#include "server/core/Database.h"

namespace ninefold {

struct StoredUser {
    std::string id;
    std::string name;
};

struct StoredEntry {
    StoredUser user;
    std::int64_t score = 0;
    std::int64_t timestamp = 0;
    std::string data;  // a JSON object
};

// The entries of one board from `first` to `last`, both included, in seconds since the year 1.
struct BoardWindow {
    std::string board;
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// Sessions and entries, in SQL that SQLite and PostgreSQL both take. Any thread may call it.
class Store {
public:
    static constexpr std::int64_t kSessionsPerUser = 16;

    // Makes the tables that are missing.
    explicit Store(const SqlDriver& driver);

    // The user's oldest sessions end.
    void AddSession(const std::string& tokenHash, const StoredUser& user);
    std::optional<StoredUser> FindSession(const std::string& tokenHash);

    void AddEntry(const std::string& board, const StoredEntry& entry);
    // Of equal scores the earlier one is the better.
    std::vector<StoredEntry> TopEntries(const BoardWindow& window, std::int64_t count, bool lowestFirst);
    std::optional<StoredEntry> BestEntry(const BoardWindow& window, const std::string& userId);

private:
    Database database_;
};

}  // namespace ninefold
