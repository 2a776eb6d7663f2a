#pragma once

#include "platform/Geometry.h"

namespace ninefold {

class Gui;
class LevelMap;
class RunScene;

// The level's name, the ways onward once its boss is dead, and the revealed rooms "room.X.Y". Rooms that do not fit
// large enough to tap scroll, and the map opens with the hero's room in sight.
void DrawMapTab(Gui& gui, Rect page, RunScene& run);

}  // namespace ninefold
