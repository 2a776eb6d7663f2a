#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/Enum.h"
#include "platform/Scheduler.h"

namespace ninefold {

class RunScene;

NINEFOLD_ENUM(Policy, sensible, random, newcomer);

// Plays one run with the actions that a player has. It keeps no reference to the scene, which may be rebuilt.
class Bot {
public:
    virtual ~Bot() = default;

    // Takes one action. False when it finds none to take.
    virtual bool Act(RunScene& scene) = 0;
    // How long it looks on before its next action; nothing means until all has come to rest.
    virtual std::optional<Duration> Pause() = 0;
};

std::unique_ptr<Bot> MakeBot(Policy policy, std::uint64_t seed);

}  // namespace ninefold
