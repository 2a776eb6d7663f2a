#pragma once

#include "platform/Signal.h"
#include "playtest/runs/RunRecord.h"

namespace ninefold {

class RunScene;

// Writes what happens in a scene into the run's record.
class Recorder {
public:
    Recorder(RunScene& scene, RunRecord& record);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // After each action and each pause.
    void Look();

private:
    void DigestState();
    void FollowFight();
    void NoteUnits();
    void NoteBelongings();

    const RunScene& scene_;
    RunRecord& record_;
    bool fighting_ = false;
    Connection unitHit_;
    Connection unitMoved_;
    Connection achieved_;
};

}  // namespace ninefold
