#pragma once

#include "model/PanelStack.h"
#include "platform/Scheduler.h"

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
    // The game is closing. Where the run can be saved, the progress and then the run are saved as "Save and exit"
    // saves them; in a fight, or once the hero has fallen, nothing more is.
    void SaveBeforeClosing();
    // Into a scene that has not been started otherwise.
    void Restore(const RunSnapshot& run);

private:
    void RestoreHero(const RunSnapshot& run);
    void RestoreLevel(const RunSnapshot& run);
    Routine SaveWhatWasTaken();

    RunScene& scene_;
    bool savedUnderOpenPanel_ = false;  // so the file may lack a reward or a talent
    Connection panelClosed_;
};

}  // namespace ninefold
