#pragma once

#include <string_view>

#include "platform/Geometry.h"

// What stands above the stage, or floats over it, whichever tab is chosen.
namespace ninefold {

class AchievementPopups;
class Gui;
class RoomEntry;
class RunScene;

// A higher `rect` leaves room for a notch.
inline constexpr float kUpperBarHeight = 150;
void DrawUpperBar(Gui& gui, const Rect& rect, const RunScene& run);

// The info-mode toggle and the inventory-full icon.
void DrawStageCorner(Gui& gui, const Rect& stage, RunScene& run);
void DrawSecret(Gui& gui, const Rect& stage, RoomEntry& rooms);

void DrawGainPopups(Gui& gui, const Rect& stage, const RunScene& run);
void DrawAchievementPopup(Gui& gui, const Rect& upperBar, const AchievementPopups& popups);

// A first-run hint: a speech bubble that bobs over the control to tap.
void DrawHint(Gui& gui, const Rect& target, std::string_view text);

}  // namespace ninefold
