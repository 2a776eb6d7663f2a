#pragma once

#include "platform/MemoryFiles.h"
#include "playtest/bots/Bot.h"
#include "playtest/runs/RunRecord.h"

namespace ninefold {

struct RunOptions {
    Policy policy = Policy::sensible;
    bool resumeEveryRoom = false;
    int framesPerSecond = 0;  // 0 jumps the clock
};

// Starts a run from the town with the progress in `files`, and has a bot play it to its end.
RunRecord PlayRun(const Catalogue& catalogue, MemoryFiles& files, int seed, WeaponTypes weapon,
                  const RunOptions& options);

}  // namespace ninefold
