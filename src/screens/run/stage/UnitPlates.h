#pragma once

#include <string>

#include "combat/Player.h"
#include "gui/Gui.h"
#include "screens/run/stage/Actor.h"

namespace ninefold {

// The bars, armour and buff icons at a unit's feet.

void DrawHeroPlate(Gui& gui, const Actor& actor, const Player& player);
// `name` is the enemy's control; `executable` frames its bar in red.
void DrawEnemyPlate(Gui& gui, const std::string& name, const Actor& actor, bool executable);
// Gives where it was drawn.
Rect DrawTargetMarker(Gui& gui, const Actor& actor);

}  // namespace ninefold
