#pragma once

#include <string_view>

#include "model/AchievementTypes.h"
#include "platform/Signal.h"

namespace ninefold {

NINEFOLD_ENUM(NotificationTypes, Str, Dex, Int, Coins, MagicDust, FieryDust, Herbs);

// What any rule may announce to the achievements, the pop-ups and the loudspeaker.
struct GameEvents {
    // The progress now stands at the value: EnemiesKilled, CoinsOnRunCollected, AbilityPower, Thorns, DamageDealt,
    // HealingDone, HardHit, Plus10, Curses, DeliverPrimal and KillBeast.
    Signal<AchievementTypes, int> AchievementValueUnlock;
    // The progress grows by the value: every other type.
    Signal<AchievementTypes, int> AchievementIncrement;

    // An attribute or a run currency changed by the amount.
    Signal<NotificationTypes, int> Gained;
    // A run effect was added or a talisman gained a level: its sprite, and a word.
    Signal<std::string_view, std::string_view> Announced;

    Signal<std::string_view> SoundPlayed;
};

}  // namespace ninefold
