/*
 * Grows maps room by room from a start in the middle of the left column. GenerateMap lays a main
 * path that ends at the boss, then hangs the other rooms on those already placed, with GrowsFrom
 * deciding which kinds may carry which. The order of the calls therefore matters, and so does the
 * number of random draws, because one shared generator feeds them all in a seeded run.
 */
#include "run/MapGenerator.h"

namespace ninefold {
namespace {

using enum RoomTypes;

// Each count grows by one with the level number, and the chance by five.
constexpr int BASE_ROOM_NUMBER = 6;
constexpr int BASE_EXTRA_ROOM_NUMBER = 4;
constexpr int BASE_CHEST_ROOMS_NUMBER = 3;
constexpr int BASE_ELITE_ROOMS_NUMBER = 1;
constexpr int kGiftAndShrineTries = 2;
constexpr int kRareRoomChance = 15;
constexpr int kRareRoomChancePerLevel = 5;

constexpr int BASE_TALISMAN_ROOM_CHANCE = 60;
constexpr int kForgeChance = 100;
constexpr int kSecretMapRooms = 5;
constexpr int kSacrificialRooms = 11;
constexpr int kMostAttempts = 1000;
constexpr Cell kStart{-kMapRadius, 0};

LevelMap StartMap(RoomTypes type) {
    LevelMap map;
    // Only the start is visible at first. The rest are revealed as neighbours of rooms dealt with,
    // so a hidden start would leave nothing to enter.
    map.Place({.Type = type, .Visible = true, .Position = kStart});
    return map;
}

// Tells whether a new room may hang on a source room. Sacrificial and elite rooms may grow from
// their own kind, which lets maps made of one kind grow at all. The default covers gifts, shrines
// and the other service rooms, which need a chest or an elite room. No added kind used here
// accepts the boss room as its source.
bool GrowsFrom(RoomTypes added, RoomTypes source) {
    switch (added) {
        case Normal:
        case Shop: return source == Normal;
        case Chest:
        case Elite:
        case Sacrificial: return source == Normal || source == added;
        case RoomTypes::Talisman:
        case Primal: return source == Normal || source == Elite || source == Chest;
        default: return source == Chest || source == Elite;
    }
}

std::vector<Cell> SourceRooms(const LevelMap& map, RoomTypes added) {
    std::vector<Cell> cells;
    for (const Room& room : map.Rooms()) {
        if (GrowsFrom(added, room.Type)) cells.push_back(room.Position);
    }
    return cells;
}

std::vector<Cell> FreeNeighbours(const LevelMap& map, Cell cell) {
    std::vector<Cell> free;
    for (const Directions direction : {Directions::Right, Directions::Left, Directions::Up, Directions::Down}) {
        const Cell next = cell.Moved(direction);
        // Deliberate: nothing grows leftward into the first column or downward into the first row.
        const bool intoEdge = (direction == Directions::Left && next.x == -kMapRadius) ||
                              (direction == Directions::Down && next.y == -kMapRadius);
        // A step left from x = -3 is refused, but a step up or down within the first column, as
        // from the start room, is allowed.
        if (next.OnMap() && !intoEdge && map.At(next) == nullptr) free.push_back(next);
    }
    return free;
}

}  // namespace

LevelMap MapGenerator::GenerateMap(const MapRecipe& recipe) {
    const int level = recipe.level;
    // At level 2 this is 15 + 5 * 2 = 25 percent.
    const int rareChance = kRareRoomChance + kRareRoomChancePerLevel * level;
    const int extraRooms = BASE_EXTRA_ROOM_NUMBER + level;

    LevelMap map = StartMap(Normal);
    AddMainPath(map, BASE_ROOM_NUMBER + level);
    // At level 2, extraRooms is 6 and the draw's bounds are -3 and 3.
    AddRooms(map, extraRooms + random_.Range(-extraRooms / 2, extraRooms / 2), Normal);
    AddRooms(map, BASE_CHEST_ROOMS_NUMBER + level + recipe.extraChests, Chest);
    AddRooms(map, random_.Range(0, BASE_ELITE_ROOMS_NUMBER + level + 1), Elite);
    AddRooms(map, 1, Shop);
    // Chests and elite rooms must be placed by now, as gifts and the service rooms below can hang
    // on nothing else.
    TryRooms(map, kGiftAndShrineTries + level, rareChance, Gift);
    TryRooms(map, 1, kForgeChance, Forge);
    TryRooms(map, 1, rareChance, Roulette);
    TryRooms(map, kGiftAndShrineTries + level, rareChance, RoomTypes::Shrine);
    TryRooms(map, 1, rareChance, Exchange);
    // Deliberate: the talisman room is certain, and these draws only move a seeded run on.
    if (random_.Percent() < BASE_TALISMAN_ROOM_CHANCE) random_.Percent();
    AddRooms(map, 1, RoomTypes::Talisman);
    if (recipe.primalRoom) AddRooms(map, 1, Primal);
    return map;
}

LevelMap MapGenerator::GenerateSecretMap() {
    LevelMap map = StartMap(Elite);
    // The start room is one of the five, so four are added.
    AddRooms(map, kSecretMapRooms - 1, Elite);
    return map;
}

LevelMap MapGenerator::GenerateSacrificialPath() {
    LevelMap map = StartMap(Sacrificial);
    AddRooms(map, kSacrificialRooms - 1, Sacrificial);
    return map;
}

void MapGenerator::AddMainPath(LevelMap& map, int length) {
    Cell cell = kStart;
    // The length leaves out the start room: at level 1 it is 7, and the seventh step places the
    // boss.
    for (int step = 1; step <= length; ++step) {
        prevDirection_ = ChooseNextDirection(cell);
        cell = cell.Moved(prevDirection_);
        map.Place({.Type = step == length ? Boss : Normal, .Position = cell});
    }
}

Directions MapGenerator::ChooseNextDirection(Cell from) {
    using enum Directions;
    // The edges are settled before the draw and use up no random number. On the lowest row a path
    // that came down turns right; any other goes up.
    if (from.y == -kMapRadius) return prevDirection_ == Down ? Right : Up;
    if (from.y == kMapRadius) return prevDirection_ == Up ? Right : Down;
    if (from.x == kMapRadius) return Down;

    // The drawn turns never go left or straight back, which leads the path on to empty cells, as
    // Place requires. After a step right, a draw of 0.6 goes down and one of 0.8 goes up.
    const float draw = random_.Real(0, 1);
    switch (prevDirection_) {
        case Right:
            if (draw <= 0.5f) return Right;
            return draw <= 0.75f ? Down : Up;
        case Left: return draw < 0.5f ? Up : Down;
        case Down: return draw < 1 ? Right : Down;
        case Up: break;
    }
    return Right;
}

void MapGenerator::AddRooms(LevelMap& map, int count, RoomTypes type) {
    // A source without free neighbours costs an attempt but no room. The cap ends the search on a
    // crowded map, so fewer rooms than asked for may be placed.
    for (int attempts = 0; count > 0 && attempts < kMostAttempts; ++attempts) {
        // Collected anew each time, because the room just placed may carry the next one, as a
        // chest does for a chest.
        const std::vector<Cell> sources = SourceRooms(map, type);
        if (sources.empty()) return;
        const std::vector<Cell> free = FreeNeighbours(map, random_.Pick(sources));
        if (free.empty()) continue;
        map.Place({.Type = type, .Position = random_.Pick(free)});
        --count;
    }
}

void MapGenerator::TryRooms(LevelMap& map, int tries, int chance, RoomTypes type) {
    for (int i = 0; i < tries; ++i) {
        if (random_.Percent() < chance) AddRooms(map, 1, type);
    }
}

}  // namespace ninefold
