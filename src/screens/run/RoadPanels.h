#pragma once

// The dialogs that lead out of a level, and along the sacrificial path.
namespace ninefold {

class GameController;
class Gui;
class MainGameController;
struct RunStatistics;

void DrawStageSelectPanel(Gui& gui, GameController& road, const MainGameController& game);
void DrawPreSacrificialPanel(Gui& gui, GameController& road, const MainGameController& game);
void DrawBeastEndPanel(Gui& gui, GameController& road, const RunStatistics& statistics);

}  // namespace ninefold
