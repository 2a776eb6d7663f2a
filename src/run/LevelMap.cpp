/*
 * Keeps the rooms both as a list in order of placing and as a grid whose cells hold indexes into
 * that list. Place writes the two together, and lookups by cell go through IndexAt, which yields
 * nothing for an empty cell or one off the map.
 */
#include "run/LevelMap.h"

#include <algorithm>
#include <cstdlib>

namespace ninefold {

Cell Cell::Moved(Directions direction) const {
    // The steps stand in the order of the Directions enum, which indexes them.
    constexpr EnumArray<Directions, Cell> kSteps{{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}}};
    return {x + kSteps[direction].x, y + kSteps[direction].y};
}

bool Cell::OnMap() const {
    return std::abs(x) <= kMapRadius && std::abs(y) <= kMapRadius;
}

const Room* LevelMap::At(Cell cell) const {
    const auto index = IndexAt(cell);
    return index ? &rooms_[*index] : nullptr;
}

void LevelMap::Place(const Room& room) {
    // The size before push_back is the index that the new room gets. Cell (-4, 0) is grid entry
    // [0][4]; a cell off the map makes at() throw.
    roomsGrid_.at(room.Position.x + kMapRadius).at(room.Position.y + kMapRadius) = rooms_.size();
    rooms_.push_back(room);
}

void LevelMap::MarkCleared(Cell cell) {
    if (const auto index = IndexAt(cell)) rooms_[*index].Cleared = true;
}

void LevelMap::RevealNeighbours(Cell cell) {
    for (const Directions direction : EnumValues<Directions>) {
        if (const auto index = IndexAt(cell.Moved(direction))) rooms_[*index].Unlocked = rooms_[*index].Visible = true;
    }
}

int LevelMap::GetNumberOfRooms(RoomTypes type) const {
    return static_cast<int>(std::ranges::count(rooms_, type, &Room::Type));
}

int LevelMap::GetSacPathRoomsCleared() const {
    return static_cast<int>(std::ranges::count_if(
        rooms_, [](const Room& room) { return room.Type == RoomTypes::Sacrificial && room.Cleared; }));
}

bool LevelMap::IsSacrificialPathCleared() const {
    const int cleared = GetSacPathRoomsCleared();
    // Without the first test, a map with no sacrificial rooms would pass as cleared, 0 being equal
    // to 0.
    return cleared > 0 && cleared == GetNumberOfRooms(RoomTypes::Sacrificial);
}

bool LevelMap::CheckIfSecretLevel() const {
    constexpr int kMostElitesOffSecretLevel = 4;
    return GetNumberOfRooms(RoomTypes::Elite) > kMostElitesOffSecretLevel;
}

std::vector<Cell> LevelMap::GetShrineRooms() const {
    std::vector<Cell> cells;
    for (const Room& room : rooms_) {
        if (room.Type == RoomTypes::Shrine) cells.push_back(room.Position);
    }
    // Sorting by y first puts (2, -1) before (-3, 0).
    std::ranges::sort(cells, {}, [](Cell cell) { return std::pair(cell.y, cell.x); });
    return cells;
}

std::optional<std::size_t> LevelMap::IndexAt(Cell cell) const {
    return cell.OnMap() ? roomsGrid_[cell.x + kMapRadius][cell.y + kMapRadius] : std::nullopt;
}

}  // namespace ninefold
