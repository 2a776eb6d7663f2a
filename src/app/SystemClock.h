/*
 * Gives the game the system's time, shifted to the local time zone.
 */
#pragma once

#include <ctime>

#include "town/WallClock.h"

namespace ninefold {

class SystemClock final : public WallClock {
public:
    DateTime LocalNow() const override {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t whole = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&whole, &local);
        // The offset is in seconds east of UTC: a zone two hours ahead adds 7200.
        return DateTime::At(sys_days{}, floor<DateTime::Ticks>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
    }
};

}  // namespace ninefold
