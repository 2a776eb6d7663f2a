#pragma once

#include "platform/Scheduler.h"
#include "town/BraceletsPanel.h"
#include "town/Companions.h"
#include "town/Monument.h"
#include "town/TownController.h"
#include "town/TownHall.h"
#include "town/UnlockBuilding.h"

namespace ninefold {

// The town between runs. Making one loads the stored progress.
class TownScene {
public:
    // Without the online services there is no monument and no daily run.
    TownScene(MainGameController& state, const WallClock& wallClock, OnlineServices* services = nullptr);
    TownScene(const TownScene&) = delete;
    TownScene& operator=(const TownScene&) = delete;

    MainGameController& game;
    OnlineServices* const online;
    Scheduler clock;
    TownController hub;
    EnumArray<Buildings, UnlockBuilding> buildings;
    TownHall hall;
    Companions cosmetics;
    BraceletsPanel collection;
    std::optional<Monument> monument;

private:
    void GoOnline();

    Connection opened_;
    Connection timeWanted_;
};

}  // namespace ninefold
