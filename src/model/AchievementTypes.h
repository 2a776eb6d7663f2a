/*
 * Lists the kinds that an Achievement can have as its Type; the first, EnemiesKilled, is also the
 * default of a new record.
 */
#pragma once

#include "model/Enum.h"

namespace ninefold {

NINEFOLD_ENUM(AchievementTypes, EnemiesKilled, ElitesKilled, CoinsOnRunCollected, PotionsMade, ScrollsMade, RunWin,
              DamageDealt, HealingDone, HardHit, AbilityPower, Thorns, Plus10, Extract, Reforge, Upgrade, Secret,
              Curses, Freezes, Burns, SwordKills, BowKills, StaffKills, DaggerKills, PolearmKills, BeatSwamp,
              BeatDesolace, BeatThundra, DeliverPrimal, KillBeast);

}  // namespace ninefold
