#pragma once

#include <deque>

#include "model/Achievement.h"
#include "platform/Scheduler.h"
#include "platform/Signal.h"

namespace ninefold {

class Achievements;

// Shows each achievement level gained for a few seconds, one after another.
class AchievementPopups {
public:
    static constexpr Duration kLifetime = 3s;

    struct Popup {
        const Achievement* achievement = nullptr;
        int level = 0;  // the one just reached, from 1
    };

    AchievementPopups(Achievements& achievements, Scheduler& clock);
    AchievementPopups(const AchievementPopups&) = delete;
    AchievementPopups& operator=(const AchievementPopups&) = delete;

    // Null while there is none.
    const Popup* Shown() const { return waiting_.empty() ? nullptr : &waiting_.front(); }
    Duration ShownFor() const { return clock_.Now() - shownAt_; }

private:
    Routine ShowAll();

    Scheduler& clock_;
    std::deque<Popup> waiting_;
    Duration shownAt_{};
    Connection levelGained_;
};

}  // namespace ninefold
