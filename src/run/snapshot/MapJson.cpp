/*
 * Stores the level map as a square grid of texts, empty where a cell has no room, and a shrine as
 * a single text. Loading a map walks over the cells and gives up at the first damaged room, while
 * a damaged shrine is replaced from the catalogue. Both use small records that put the stored
 * members beside the live object.
 */
#include "run/snapshot/MapJson.h"

#include "model/Catalogue.h"
#include "run/snapshot/AssetReference.h"
#include "run/snapshot/JsonReader.h"
#include "run/snapshot/JsonWriter.h"

namespace ninefold {
namespace {

struct StoredPosition {
    float x = 0;
    float y = 0;
};

struct StoredRoom {
    Room room;
    // Written for the text's sake; after reading, the room's position is set from its cell
    // instead.
    StoredPosition Position;
    // Stays at its default when writing and fills both "Icon" and "GO". Whatever is read into it
    // is ignored.
    AssetReference none;
};

struct SavedShrineData {
    Shrine shrine;
    AssetReference Icon;
};

constexpr std::size_t kCells = std::size_t{kMapSize} * kMapSize;

// Shifts both coordinates to start at 0 and counts along y first. With a radius of 2 and a size of
// 5, {-2, -2} is 0, {-2, -1} is 1 and {1, 0} is 3 * 5 + 2 = 17. Nothing is checked, so the cell
// must lie on the map.
std::size_t CellIndex(Cell cell) {
    return (cell.x + kMapRadius) * kMapSize + cell.y + kMapRadius;
}

}  // namespace

template <>
struct StoredForm<StoredPosition> {
    static void VisitMembers(auto& position, auto& visit) {
        visit("x", position.x);
        visit("y", position.y);
    }
};

template <>
struct StoredForm<StoredRoom> {
    static void VisitMembers(auto& stored, auto& visit) {
        visit("Type", stored.room.Type);
        visit("Unlocked", stored.room.Unlocked);
        visit("Cleared", stored.room.Cleared);
        visit("Visible", stored.room.Visible);
        visit("Icon", stored.none);
        visit("Position", stored.Position);
        visit("GO", stored.none);
    }
};

template <>
struct StoredForm<SavedShrineData> {
    static void VisitMembers(auto& stored, auto& visit) {
        visit("ID", stored.shrine.ID);
        visit("Name", stored.shrine.Name);
        visit("Description", stored.shrine.Description);
        visit("Type", stored.shrine.Type);
        visit("Icon", stored.Icon);
    }
};

nrbf::TextGrid MapToJson(const LevelMap& map) {
    // All cells start as empty texts, and only those with a room are overwritten.
    nrbf::TextGrid grid{kMapSize, kMapSize, std::vector<std::string>(kCells)};
    for (const Room& room : map.Rooms()) {
        const StoredPosition position{static_cast<float>(room.Position.x), static_cast<float>(room.Position.y)};
        grid.cells[CellIndex(room.Position)] = JsonWriter::Write(StoredRoom{room, position});
    }
    return grid;
}

std::optional<LevelMap> LoadMap(const nrbf::TextGrid& grid) {
    // The number of cells is checked as well as the rows, because the loop below indexes the cells
    // without a further check.
    if (grid.rows != kMapSize || grid.cells.size() != kCells) return std::nullopt;
    LevelMap map;
    for (int y = -kMapRadius; y <= kMapRadius; ++y) {
        for (int x = -kMapRadius; x <= kMapRadius; ++x) {
            const std::string& json = grid.cells[CellIndex({x, y})];
            if (json.empty()) continue;
            auto stored = JsonReader::Read<StoredRoom>(json);
            if (!stored) return std::nullopt;
            stored->room.Position = {x, y};  // the cell decides, so no stored position can leave the map
            map.Place(stored->room);
        }
    }
    if (std::ranges::none_of(map.Rooms(), &Room::Visible)) return std::nullopt;
    return map;
}

std::string ShrineToJson(const std::optional<Shrine>& shrine) {
    if (!shrine) return {};
    return JsonWriter::Write(SavedShrineData{*shrine, AssetReference::To(AssetKinds::ShrineIcon, shrine->ID)});
}

std::optional<Shrine> LoadShrine(const std::string& json, const Catalogue& catalogue) {
    if (json.empty()) return std::nullopt;
    auto stored = JsonReader::Read<SavedShrineData>(json);
    // A text that is there but unreadable still means a shrine, unlike an empty one. The catalogue
    // must hold at least one shrine, both here and for the clamp below.
    if (!stored) return catalogue.BaseShrines.front();
    Shrine& shrine = stored->shrine;
    // The ID becomes an index on the next line. With five shrines, a stored 9 becomes 4. The icon
    // then follows the ID, while name, description and type stay as read.
    shrine.ID = std::clamp(shrine.ID, 0, static_cast<int>(catalogue.BaseShrines.size()) - 1);
    shrine.Icon = catalogue.BaseShrines[shrine.ID].Icon;
    return shrine;
}

}  // namespace ninefold
