/*
 * Turns the Gained and Announced events into short-lived entries in live_; a Show coroutine for
 * each one adds it, waits for kLifetime and removes it.
 */
#include "state/Notifications.h"

#include <fmt/format.h>

#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int kY = -120;
// Down is negative, so with a notch a gain stands 30 units higher. Announcements stay at kY.
constexpr int kGainYWithNotch = -90;

constexpr EnumArray<NotificationTypes, const char*> kNotificationSprites{
    {"glyph/biceps", "glyph/sprint", "glyph/brain", "ui/Coins", "ui/MagicDust", "ui/FieryDust", "ui/Herbs"}};

}  // namespace

Notifications::Notifications(MainGameController& game, Scheduler& clock)
    : game_(game),
      clock_(clock),
      gained_(game.events.Gained.Connect(std::bind_front(&Notifications::ShowGain, this))),
      announced_(game.events.Announced.Connect(std::bind_front(&Notifications::ShowAnnouncement, this))) {}

void Notifications::ShowGain(NotificationTypes type, int value) {
    if (value == 0) return;
    // The sign is written for gains too: 5 gives "+5" and -3 gives "-3".
    Show({kNotificationSprites[type], fmt::format("{:+}", value), game_.Notch ? kGainYWithNotch : kY, clock_.Now()});
}

void Notifications::ShowAnnouncement(std::string_view sprite, std::string_view text) {
    Show({std::string(sprite), std::string(text.empty() ? "added" : text), kY, clock_.Now()});
}

Routine Notifications::Show(Notification notification) {
    live_.push_back(std::move(notification));
    co_await clock_.Wait(kLifetime);
    // The entries all wait equally long, so the one that ends is the oldest, at the front. With
    // differing lifetimes this would remove the wrong one.
    live_.pop_front();
}

}  // namespace ninefold
