#pragma once

#include <string>

#include "platform/Files.h"

namespace ninefold {

// The optional config.json of the data directory. An empty text is a setting left out.
struct Config {
    std::string server;
    std::string displayName;
    std::string chat;
    std::string donation;
};

// Throws std::runtime_error, naming the mistake.
Config LoadConfig(const Files& files);

}  // namespace ninefold
