/*
 * Reads `manifest.json` into a table of drawings by name, making sure that each picture it
 * mentions exists. `LoadManifest` first lists the folder in an `AssetFolder`, then passes that to
 * `ReadDrawing` and `ReadBitmap`, which turn names into full paths through it.
 */
#include "backends/raster/Manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace ninefold {
namespace {

using nlohmann::json;
using std::filesystem::path;

// `at` throws a json exception if a number is missing, and `LoadManifest` reports that as a
// damaged file.
Rect ReadRect(const json& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

std::optional<Vec2> ReadPoint(const json& entry, const char* name) {
    if (!entry.contains(name)) return std::nullopt;
    return Vec2{entry[name].at(0), entry[name].at(1)};
}

// Listed once: asking after thousands of files one by one would slow the launch.
class AssetFolder {
public:
    explicit AssetFolder(const path& folder) : prefix_(folder.string() + '/') {
        // With an error code, a folder that cannot be opened gives an empty list instead of an
        // exception, and the first `Find` then reports the missing file.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix_, missing)) {
            files_.insert(entry.path().native());
        }
    }

    std::string Find(const std::string& name) const {
        // The match is purely textual. For the folder "art" the list holds "art/ships/a.png",
        // which is found as "ships/a.png" but not as "ships//a.png".
        std::string file = prefix_ + name;
        if (!files_.contains(file)) throw std::runtime_error("missing asset " + file);
        return file;
    }

private:
    std::string prefix_;
    std::unordered_set<std::string> files_;
};

Bitmap ReadBitmap(const json& entry, const AssetFolder& assets) {
    return {.file = assets.Find(entry.at("file")),
            .halfFile = assets.Find(entry.at("half")),
            .pixelWidth = entry.at("width"),
            .bounds = ReadRect(entry.at("bounds")),
            .opaque = entry.value("opaque", false)};
}

Drawing ReadDrawing(const json& entry, const AssetFolder& assets) {
    Drawing drawing{.viewBox = ReadRect(entry.at("viewBox")),
                    .whole = ReadBitmap(entry.at("whole"), assets),
                    .firepoint = ReadPoint(entry, "firepoint")};
    for (const json& part : entry.at("parts")) {
        drawing.parts.push_back({.id = part.at("id"),
                                 .bitmap = ReadBitmap(part.at("bitmap"), assets),
                                 .pivot = ReadPoint(part, "pivot").value_or(Vec2{}),
                                 .parent = part.at("parent"),
                                 .motion = part.at("motion"),
                                 .grip = ReadPoint(part, "grip")});
    }
    return drawing;
}

}  // namespace

Drawings LoadManifest(const path& folder) {
    const AssetFolder assets(folder);
    const std::string file = assets.Find("manifest.json");
    try {
        const json manifest = json::parse(std::ifstream(file));
        Drawings drawings;
        for (const auto& [name, entry] : manifest.items()) drawings.emplace(name, ReadDrawing(entry, assets));
        return drawings;
    } catch (const json::exception& error) {
        throw std::runtime_error("damaged asset " + file + ": " + error.what());
    }
}

}  // namespace ninefold
