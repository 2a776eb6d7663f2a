/*
 * Reads the settings from config.json strictly: a missing file gives empty settings, while an
 * unreadable one, an unknown name or a value that is not a text throws through Fail.
 */
#include "app/Config.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace ninefold {
namespace {

constexpr const char* kFile = "config.json";

[[noreturn]] void Fail(const std::string& mistake) {
    throw std::runtime_error(std::string(kFile) + ": " + mistake);
}

}  // namespace

Config LoadConfig(const Files& files) {
    if (!files.Exists(kFile)) return {};
    const auto text = files.Read(kFile);
    if (!text) Fail("cannot be read");
    // Parsing without exceptions marks broken JSON as discarded, which is no object, so the next
    // check catches it as well.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) Fail("is not a JSON object");

    Config config;
    // Points into `config`. A new setting needs an entry here and its name in the message below.
    const std::map<std::string, std::string*> settings{{"server", &config.server},
                                                       {"displayName", &config.displayName},
                                                       {"chat", &config.chat},
                                                       {"donation", &config.donation}};
    for (const auto& [name, value] : json.items()) {
        if (!settings.contains(name)) Fail('"' + name + "\" is none of server, displayName, chat and donation");
        if (!value.is_string()) Fail('"' + name + "\" must be a text");
        *settings.at(name) = value.get<std::string>();
    }
    return config;
}

}  // namespace ninefold
