#pragma once

#include "state/DateTime.h"

namespace ninefold {

// The device's own clock, which seeds new runs.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime LocalNow() const = 0;
};

// For bots and tests.
struct FixedClock final : WallClock {
    DateTime LocalNow() const override { return now; }

    DateTime now;
};

}  // namespace ninefold
