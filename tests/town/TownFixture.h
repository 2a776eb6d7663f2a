/*
 * Gives town tests a scene on in-memory files; declaration order matters, as the controller and
 * the scene are built from members above them.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/MemoryFiles.h"
#include "support/TestCatalogue.h"
#include "town/TownScene.h"

namespace ninefold {

struct TownFixture : testing::Test {
    PlayerData Stored() { return game.saves.LoadProgress().value(); }

    Catalogue catalogue = FreshCatalogue();
    MemoryFiles files;
    FixedClock wallClock;
    MainGameController game{catalogue, files};
    TownScene town{game, wallClock};
};

}  // namespace ninefold
