#pragma once

// The dialogs that lead out of a level, and out of the run.
namespace ninefold {

class GameController;
class Gui;
class MainGameController;
class UIController;
struct RunStatistics;

void DrawStageSelectPanel(Gui& gui, GameController& road, const MainGameController& game);
void DrawPreSacrificialPanel(Gui& gui, GameController& road, const MainGameController& game);
void DrawBeastEndPanel(Gui& gui, GameController& road, const RunStatistics& statistics);
void DrawMenuPanel(Gui& gui, UIController& ui);
void DrawGameOverPanel(Gui& gui, UIController& ui, const RunStatistics& statistics);

}  // namespace ninefold
