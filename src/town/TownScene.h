#pragma once

#include "platform/Scheduler.h"
#include "town/BraceletsPanel.h"
#include "town/Companions.h"
#include "town/TownController.h"
#include "town/TownHall.h"
#include "town/UnlockBuilding.h"

namespace ninefold {

// The town between runs. Making one loads the stored progress.
class TownScene {
public:
    TownScene(MainGameController& state, const WallClock& wallClock);
    TownScene(const TownScene&) = delete;
    TownScene& operator=(const TownScene&) = delete;

    MainGameController& game;
    Scheduler clock;
    TownController hub;
    EnumArray<Buildings, UnlockBuilding> buildings;
    TownHall hall;
    Companions cosmetics;
    BraceletsPanel collection;

private:
    Connection opened_;
};

}  // namespace ninefold
