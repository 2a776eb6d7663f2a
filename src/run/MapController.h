#pragma once

#include <optional>

#include "platform/Signal.h"
#include "run/MapGenerator.h"
#include "run/RoomContext.h"

namespace ninefold {

class Levels;

inline constexpr int kSecretTints = 4;

// The map that the hero is on, and the room entered last. Entering rooms is RoomEntry's.
class MapController {
public:
    MapController(const RoomContext& run, const Levels& levels);

    void NewLevel();
    void NewSecretLevel();
    void SacrificialPath();
    void LoadMap(LevelMap map);

    const LevelMap& Map() const { return map_; }
    // Null on a map just entered or resumed.
    const Room* CurrentRoom() const { return currentRoom_ ? map_.At(*currentRoom_) : nullptr; }
    // Which tint the scenery has on the secret level and the sacrificial path.
    std::optional<int> SecretTint() const { return secretTint_; }

    void SetCurrentRoom(Cell cell) { currentRoom_ = cell; }
    // Reveals its neighbours. A repeatable room can be entered again.
    void CurrentRoomCleared(bool repeatable);

    Signal<> SacrificialPathCleared;

private:
    MapRecipe Recipe() const;
    void LoadSecretMap(LevelMap map);

    RoomContext run_;
    const Levels& levels_;
    MapGenerator generator_;
    LevelMap map_;
    std::optional<Cell> currentRoom_;
    std::optional<int> secretTint_;
};

}  // namespace ninefold
