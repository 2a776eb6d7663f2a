/*
 * Queues each level gained and shows the front entry for kLifetime, with a single ShowAll loop
 * serving the queue.
 */
#include "run/AchievementPopups.h"

#include "state/Achievements.h"

namespace ninefold {

AchievementPopups::AchievementPopups(Achievements& achievements, Scheduler& clock)
    : clock_(clock), levelGained_(achievements.LevelGained.Connect([this](const Achievement& achievement, int level) {
          waiting_.push_back({&achievement, level});
          // Size 1 means no loop is running; a second would drop entries early.
          if (waiting_.size() == 1) ShowAll();
      })) {}

Routine AchievementPopups::ShowAll() {
    while (!waiting_.empty()) {
        shownAt_ = clock_.Now();
        co_await clock_.Wait(kLifetime);
        waiting_.pop_front();
    }
}

}  // namespace ninefold
