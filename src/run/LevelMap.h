#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/RoomTypes.h"

namespace ninefold {

inline constexpr int kMapRadius = 4;
inline constexpr int kMapSize = 2 * kMapRadius + 1;

NINEFOLD_ENUM(Directions, Right, Up, Left, Down);

// A cell of the map, -4..4 on both axes; y grows upward.
struct Cell {
    int x = 0;
    int y = 0;

    Cell Moved(Directions direction) const;
    bool OnMap() const;
    bool operator==(const Cell&) const = default;
};

struct Room {
    RoomTypes Type = RoomTypes::Normal;
    bool Unlocked = false;  // only stored
    bool Cleared = false;
    bool Visible = false;
    Cell Position;

    bool operator==(const Room&) const = default;
};

// The rooms of one map, in the order in which they were placed.
class LevelMap {
public:
    const std::vector<Room>& Rooms() const { return rooms_; }
    // Null for an empty cell or one off the map.
    const Room* At(Cell cell) const;

    // The cell must be on the map and empty.
    void Place(const Room& room);
    void MarkCleared(Cell cell);
    void RevealNeighbours(Cell cell);

    int GetNumberOfRooms(RoomTypes type) const;
    int GetSacPathRoomsCleared() const;
    bool IsSacrificialPathCleared() const;
    // More than four elite rooms, which the fifth level's map may hold too.
    bool CheckIfSecretLevel() const;
    // Row by row from the bottom: the order in which shrines are dealt and stored.
    std::vector<Cell> GetShrineRooms() const;

private:
    std::optional<std::size_t> IndexAt(Cell cell) const;

    std::vector<Room> rooms_;
    std::array<std::array<std::optional<std::size_t>, kMapSize>, kMapSize> roomsGrid_{};
};

}  // namespace ninefold
