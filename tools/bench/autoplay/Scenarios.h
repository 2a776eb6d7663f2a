#pragma once

#include "driver/HeadlessGame.h"

namespace ninefold {

// What is measured. It is searched for, so that it survives changes of content, and found once.

const Catalogue& Content();
// A player who has bought and earned everything.
const HeadlessGame::Setup& Veteran();

// The first seed whose run kills the beast.
int WinningSeed();
// That one, and as many more as it takes to see every level and every kind of room.
std::vector<int> SeedsThatSeeEverything();

struct BusyFight {
    int number = 0;  // as Autoplay counts them
    double shapesPerFrame = 0;
    std::string enemies;
};

// The fight of the winning run that draws the most shapes in an average frame.
const BusyFight& BusiestFight();

}  // namespace ninefold
