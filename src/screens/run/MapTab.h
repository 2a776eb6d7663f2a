#pragma once

#include "platform/Geometry.h"

namespace ninefold {

class Gui;
class LevelMap;
class RunScene;

// What it takes to show every revealed room large enough to tap.
float MapTabHeight(const LevelMap& map);
// The level's name, the ways onward once its boss is dead, and the revealed rooms "room.X.Y".
void DrawMapTab(Gui& gui, Rect page, RunScene& run);

}  // namespace ninefold
