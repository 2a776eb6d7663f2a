#pragma once

#include <optional>

#include "run/MapController.h"

namespace ninefold {

class ExchangeRoom;
class Forge;
class RouletteWheel;
class Shop;
class Shrines;

// Something glinting in a fight room. Its place is a fraction of the area in which secrets lie.
struct Secret {
    float x = 0;
    float y = 0;
};

// What a tap on a room of the map, or on the secret in it, sets off.
class RoomEntry {
public:
    struct Rooms {
        Shrines& shrines;
        Shop& shop;
        Forge& forge;
        RouletteWheel& roulette;
        ExchangeRoom& exchange;
    };

    RoomEntry(const RoomContext& run, MapController& map, const Rooms& rooms) : run_(run), map_(map), rooms_(rooms) {}

    // Any revealed room that is not cleared, between fights.
    bool CanEnter(Cell cell) const;
    void RoomClicked(Cell cell);

    // It stays until it is found or the next room is entered.
    const std::optional<Secret>& CurrentSecret() const { return secret_; }
    bool CanTakeSecret() const { return secret_ && run_.panels.Empty(); }
    void SecretClicked();

private:
    void StartFight(RoomTypes type);
    void OpenChest();
    void TakeFind(RoomTypes type);
    void Visit(RoomTypes type, Cell cell);

    RoomContext run_;
    MapController& map_;
    Rooms rooms_;
    std::optional<Secret> secret_;
};

}  // namespace ninefold
