#pragma once

#include <chrono>
#include <cstdint>

namespace ninefold {

// A date and a time of day with no zone attached.
struct DateTime {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    // The time since the start of the year 1.
    Ticks ticks{};

    static constexpr DateTime At(std::chrono::year_month_day date, Ticks timeOfDay = {}) {
        return {std::chrono::sys_days{date} - kFirstDay + timeOfDay};
    }

    constexpr std::chrono::year_month_day Date() const {
        return kFirstDay + std::chrono::floor<std::chrono::days>(ticks);
    }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr DateTime operator+(DateTime time, Ticks span) { return {time.ticks + span}; }
    friend constexpr DateTime operator-(DateTime time, Ticks span) { return {time.ticks - span}; }
    friend constexpr Ticks operator-(DateTime later, DateTime earlier) { return later.ticks - earlier.ticks; }

private:
    static constexpr std::chrono::sys_days kFirstDay{std::chrono::year{1} / 1 / 1};
};

}  // namespace ninefold
