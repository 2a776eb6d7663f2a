#pragma once

#include "gui/Particles.h"
#include "model/PanelStack.h"
#include "platform/Random.h"
#include "screens/run/stage/StageView.h"
#include "state/ExternalPage.h"

namespace ninefold {

class Gui;
class RunScene;
class Settings;

// What the run's screen needs from outside its scene.
struct RunServices {
    Settings& settings;
    ExternalPage community;
};

// The upper bar, the stage, the page of the chosen tab and the tabs, with the open panels over them.
// It keeps the Gui awake only while something happens.
class RunScreen {
public:
    RunScreen(RunScene& run, RunServices services);
    RunScreen(const RunScreen&) = delete;
    RunScreen& operator=(const RunScreen&) = delete;

    void Draw(Gui& gui);

private:
    void DrawStage(Gui& gui, const Rect& stage);
    void DrawPage(Gui& gui, const Rect& page);
    void DrawPanel(Gui& gui, RunPanels panel);

    RunScene& run_;
    RunServices services_;
    StageView stageView_;
    Random looks_;
    Particles prayer_{looks_};
};

}  // namespace ninefold
