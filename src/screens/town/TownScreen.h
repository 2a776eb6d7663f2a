#pragma once

#include <string_view>

#include "state/ExternalPage.h"

namespace ninefold {

class Gui;
class Settings;
class TownScene;

// What the town's screen needs from outside its scene.
struct TownServices {
    Settings& settings;
    ExternalPage chat;
    ExternalPage donation;
    std::string_view version;
};

// One frame of the town and of whichever panel is open.
void DrawTownScreen(Gui& gui, TownScene& town, const TownServices& services);

}  // namespace ninefold
