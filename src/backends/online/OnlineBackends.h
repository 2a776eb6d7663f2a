#pragma once

#include "backends/online/AnalyticsFile.h"
#include "backends/online/BackgroundHttp.h"
#include "backends/online/DeviceAccount.h"

namespace ninefold {

// What stands behind the online services of one data directory.
struct OnlineBackends {
    // Without a server, the service runs inside the game.
    OnlineBackends(const std::filesystem::path& dataDirectory, Files& files, const std::string& server,
                   const std::string& displayName);

    BackgroundHttp http;
    DeviceAccount account;
    AnalyticsFile analytics;
};

}  // namespace ninefold
