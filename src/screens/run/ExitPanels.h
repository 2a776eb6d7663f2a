#pragma once

// The dialogs that lead back to the town.
namespace ninefold {

class Gui;
class UIController;
struct RunStatistics;

void DrawMenuPanel(Gui& gui, UIController& ui);
void DrawGameOverPanel(Gui& gui, UIController& ui, const RunStatistics& statistics);

}  // namespace ninefold
