#pragma once

#include <optional>

#include "model/PanelStack.h"
#include "platform/Scheduler.h"
#include "state/GameSaveData.h"

namespace ninefold {

class RunScene;
struct RunSnapshot;

// Carries a run into "run.dat" and back.
class SaveController {
public:
    SaveController(RunScene& scene, PanelStack& panels);
    SaveController(const SaveController&) = delete;
    SaveController& operator=(const SaveController&) = delete;

    RunSnapshot TakeSnapshot() const;
    // False when the write failed; the player has then been told.
    bool SaveRun();
    // Between fights, while the hero lives: the run can be taken as it stands.
    bool CanSaveRun() const;
    // The run can be left here with nothing lost: it can be saved, it is off the sacrificial path, and no open panel
    // holds an offer or a step half done (panels that only show do not matter). "Save and exit" asks it, and so
    // does the closing window.
    bool CanSaveAndExit() const;
    // The game is closing. Where "Save and exit" could leave, the progress and then the run are saved as it saves
    // them. Elsewhere nothing is, but for a continued run whose file would still stand: it gets back what the file
    // held.
    void SaveBeforeClosing();
    // Into a scene that has not been started otherwise.
    void Restore(const RunSnapshot& run);

private:
    void RestoreHero(const RunSnapshot& run);
    void RestoreLevel(const RunSnapshot& run);
    Routine SaveWhatWasTaken();
    bool Holds(RunPanels panel) const;

    RunScene& scene_;
    std::optional<GameSaveData> continuedFrom_;  // the file that Continue took, until the run is saved again
    bool savedUnderOpenPanel_ = false;           // so the file may lack a reward or a talent
    Connection panelClosed_;
};

}  // namespace ninefold
