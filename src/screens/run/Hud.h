#pragma once

#include "platform/Geometry.h"

// What stands above the stage and on it, whichever tab is chosen.
namespace ninefold {

class Gui;
class RoomEntry;
class RunScene;

// A higher `rect` leaves room for a notch.
inline constexpr float kUpperBarHeight = 150;
void DrawUpperBar(Gui& gui, const Rect& rect, const RunScene& run);

// The info-mode toggle and the inventory-full icon.
void DrawStageCorner(Gui& gui, const Rect& stage, RunScene& run);
void DrawSecret(Gui& gui, const Rect& stage, RoomEntry& rooms);

}  // namespace ninefold
