#pragma once

#include <vector>

#include "gui/Painter.h"
#include "screens/run/stage/Actor.h"

namespace ninefold {

// The least room that an enemy gets: four buff icons.
inline constexpr float kEnemyWidth = 222;

// Shares the right of the stage among the enemies in the order of their spots, shrinking them until they fit.
void LineUp(Painter& painter, std::vector<Actor*> enemies, float headroom);

}  // namespace ninefold
