#pragma once

#include <optional>

#include "platform/Geometry.h"

// What stands above the stage and on it, whichever tab is chosen.
namespace ninefold {

class Gui;
class RoomEntry;
class RunScene;

// A higher `rect` leaves room for a notch.
inline constexpr float kUpperBarHeight = 150;
void DrawUpperBar(Gui& gui, const Rect& rect, const RunScene& run);

// The info-mode toggle and the inventory-full icon. The hint of info mode keeps clear of the target marker.
void DrawStageCorner(Gui& gui, const Rect& stage, RunScene& run, const std::optional<Rect>& marker);
void DrawSecret(Gui& gui, const Rect& stage, RoomEntry& rooms);

}  // namespace ninefold
