#pragma once

#include "platform/Random.h"
#include "run/LevelMap.h"

namespace ninefold {

struct MapRecipe {
    int level = 0;
    int extraChests = 0;  // from a blessing or a curse
    bool primalRoom = false;
};

// Lays out a run's maps. A main path starts in the direction in which the last one ended.
class MapGenerator {
public:
    explicit MapGenerator(Random& random) : random_(random) {}

    LevelMap GenerateMap(const MapRecipe& recipe);
    LevelMap GenerateSecretMap();
    LevelMap GenerateSacrificialPath();

private:
    void AddMainPath(LevelMap& map, int length);
    Directions ChooseNextDirection(Cell from);
    void AddRooms(LevelMap& map, int count, RoomTypes type);
    void TryRooms(LevelMap& map, int tries, int chance, RoomTypes type);

    Random& random_;
    Directions prevDirection_ = Directions::Left;
};

}  // namespace ninefold
