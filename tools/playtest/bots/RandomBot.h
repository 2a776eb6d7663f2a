#pragma once

#include "platform/Random.h"
#include "playtest/bots/Bot.h"

namespace ninefold {

// Takes any allowed action but leaving the run, often while blows are still in the air.
class RandomBot final : public Bot {
public:
    explicit RandomBot(std::uint64_t seed) : random_(seed) {}

    bool Act(RunScene& scene) override;
    std::optional<Duration> Pause() override;

private:
    Random random_;
};

}  // namespace ninefold
