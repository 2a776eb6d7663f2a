#pragma once

#include "playtest/screens/Tour.h"

namespace ninefold {

// The item at its wordiest: ancient, upgraded, augmented and fully enchanted.
ItemPtr Lavish(const ItemBase& base, RunScene& run);

// A veteran's run with a hero as a good player has one on that level, 0 to kLastLevel.
RunScene& StartSeasonedRun(Tour& tour, int level);
// The same with every list full and every number large.
RunScene& StartLateRun(Tour& tour);

}  // namespace ninefold
