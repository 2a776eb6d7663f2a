#pragma once

#include "gui/Gui.h"

namespace ninefold {

class CharacterStatsController;
class PassivePanel;
class SkillsController;

// The class, the eleven tracks, the character sheet and the passives button. It needs about 750 of height.
void DrawHeroTab(Gui& gui, const Rect& page, const SkillsController& skills, const CharacterStatsController& sheet,
                 PassivePanel& passives);

}  // namespace ninefold
