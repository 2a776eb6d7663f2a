#include "backends/raster/Manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace ninefold {
namespace {

using nlohmann::json;
using std::filesystem::path;

Rect ReadRect(const json& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

std::optional<Vec2> ReadPoint(const json& entry, const char* name) {
    if (!entry.contains(name)) return std::nullopt;
    return Vec2{entry[name].at(0), entry[name].at(1)};
}

std::string ExistingFile(const path& assets, const std::string& name) {
    std::string file = assets.string() + '/' + name;
    if (!std::filesystem::exists(file)) throw std::runtime_error("missing asset " + file);
    return file;
}

Bitmap ReadBitmap(const json& entry, const path& assets) {
    return {.file = ExistingFile(assets, entry.at("file")),
            .halfFile = entry.contains("half") ? ExistingFile(assets, entry["half"]) : "",
            .pixelWidth = entry.at("width"),
            .bounds = ReadRect(entry.at("bounds")),
            .opaque = entry.value("opaque", false)};
}

Drawing ReadDrawing(const json& entry, const path& assets) {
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

Drawings LoadManifest(const path& assets) {
    const std::string file = ExistingFile(assets, "manifest.json");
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
