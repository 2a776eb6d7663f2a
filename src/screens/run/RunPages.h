#pragma once

#include "platform/Geometry.h"

// The small pages of the run's tabs.
namespace ninefold {

class Gui;
class LogsController;
class RunScene;
class UIController;
struct RunServices;

// The fight's three buttons over the talent bar.
void DrawSkillsTab(Gui& gui, Rect page, RunScene& run);
void DrawLogTab(Gui& gui, const Rect& page, const LogsController& logs);
void DrawOptionsTab(Gui& gui, const Rect& page, UIController& ui, const RunServices& services);
// Under the bag: alchemy and enchanting, or the two ways out of selling mode.
void DrawBagButtons(Gui& gui, const Rect& row, RunScene& run);

}  // namespace ninefold
