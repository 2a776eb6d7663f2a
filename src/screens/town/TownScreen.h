#pragma once

#include <optional>
#include <string_view>

#include "screens/HeroFigure.h"
#include "state/ExternalPage.h"

namespace ninefold {

class Settings;
class TownScene;

// What the town's screen needs from outside its scene.
struct TownServices {
    Settings& settings;
    ExternalPage chat;
    ExternalPage donation;
    std::string_view version;
    std::optional<HeroFigure>& previewFigure;  // moves on from frame to frame while the monument shows a hero
};

// One frame of the town and of whichever panel is open.
void DrawTownScreen(Gui& gui, TownScene& town, const TownServices& services);

}  // namespace ninefold
