#pragma once

#include <string_view>

#include "model/HeroState.h"
#include "platform/Analytics.h"

namespace ninefold {

class GameAnalytics {
public:
    explicit GameAnalytics(Analytics& sink) : sink_(sink) {}

    // What the fallen hero wore and knew.
    void RegisterGameOver(const HeroState& hero);
    void ReportException(std::string_view stackTrace);

private:
    Analytics& sink_;
};

}  // namespace ninefold
