#pragma once

#include <deque>
#include <string>

#include "model/GameEvents.h"
#include "platform/Scheduler.h"

namespace ninefold {

class MainGameController;

struct Notification {
    std::string icon;
    std::string label;
    int y = 0;  // from the top panel's anchor; down is negative
    Duration shownAt{};
};

// The small pop-ups in the top panel: a stat point, a currency, a run effect or a talisman level was gained.
class Notifications {
public:
    static constexpr Duration kLifetime = 2s;

    Notifications(MainGameController& game, Scheduler& clock);
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    // Oldest first. They stand in a row, and move up as the first one ends.
    const std::deque<Notification>& Live() const { return live_; }
    static int XOf(int position) { return 64 + 130 * position; }

private:
    void ShowGain(NotificationTypes type, int value);
    void ShowAnnouncement(std::string_view sprite, std::string_view text);
    Routine Show(Notification notification);

    const MainGameController& game_;
    Scheduler& clock_;
    std::deque<Notification> live_;
    Connection gained_;
    Connection announced_;
};

}  // namespace ninefold
