#pragma once

#include "platform/Geometry.h"

namespace ninefold {

class Gui;
class Settings;

// "settings.volume" over "settings.music".
void DrawVolumeSliders(Gui& gui, const Rect& rect, Settings& settings);

}  // namespace ninefold
