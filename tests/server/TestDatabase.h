#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "server/core/Secrets.h"
#include "server/host/Postgres.h"
#include "support/ScratchFolder.h"

namespace ninefold {

// Runs a test once on an empty SQLite file and once on an empty PostgreSQL schema (see scripts/with-postgres).
class DatabaseTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "Sqlite") return;
        const char* address = std::getenv("NINEFOLD_POSTGRES");
        if (!address) GTEST_SKIP() << "run through scripts/with-postgres";
        database = address;
        DriverFor(database).connect()->RunScript("DROP SCHEMA public CASCADE; CREATE SCHEMA public");
    }

    SqlRows Query(const std::string& sql) const { return DriverFor(database).connect()->Run(sql, {}); }

    ScratchFolder folder;
    std::string database = folder.path / "test.db";
};

#define NINEFOLD_ON_BOTH_DATABASES(Suite)                                    \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("Sqlite", "Postgres"), \
                             [](const auto& instance) { return instance.param; })

}  // namespace ninefold
