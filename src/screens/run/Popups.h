#pragma once

#include <string_view>

#include "platform/Geometry.h"

// What floats over the run's screen for a while, and takes no taps.
namespace ninefold {

class AchievementPopups;
class Gui;
class RunScene;

void DrawGainPopups(Gui& gui, const Rect& stage, const RunScene& run);
// Where a panel can begin and leave the gain pop-ups in sight: the coins paid in a shop, for one.
float BelowGainPopups(float stageTop);
void DrawAchievementPopup(Gui& gui, const Rect& upperBar, const AchievementPopups& popups);

// A first-run hint: a speech bubble that bobs over the control to tap.
void DrawHint(Gui& gui, const Rect& target, std::string_view text);

}  // namespace ninefold
