/*
 * Appends each event to a file as one line of JSON, and moves the file aside before a line would
 * take it past kMostBytes.
 */
#include "backends/online/AnalyticsFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace ninefold {
namespace {

std::string LineOf(const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    Json parameters = Json::object();
    for (const auto& [name, value] : event.parameters) {
        parameters[name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const Json line{{"event", event.name}, {"parameters", parameters}};
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void AnalyticsFile::LogEvent(const AnalyticsEvent& event) {
    const std::string line = LineOf(event);
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    // A file that does not exist yet gives an error here, which skips the renaming.
    if (const auto size = std::filesystem::file_size(path_, error); !error && size + line.size() > kMostBytes) {
        std::filesystem::rename(path_, path_.string() + ".old", error);
        if (error) return;
    }
    std::ofstream(path_, std::ios::app) << line;
}

}  // namespace ninefold
