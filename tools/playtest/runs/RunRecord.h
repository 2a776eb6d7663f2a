#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/Catalogue.h"
#include "model/RoomTypes.h"
#include "model/RunStatistics.h"
#include "playtest/runs/Digest.h"

namespace ninefold {

struct FightRecord {
    const Level* level = nullptr;
    RoomTypes room{};
    std::vector<const EnemyBase*> enemies;  // as the fight began
    int heroLevel = 0;
    int heroTurns = 1;
    float healthBefore = 0;  // shares of the maximum
    float healthAfter = 0;
    bool lost = false;
    bool exhausted = false;  // lasted past the fatigue limit
};

// What became of one run.
struct RunRecord {
    enum class Endings { Finished, Stalled, Violation };

    int seed = 0;
    WeaponTypes weapon{};
    Endings ending = Endings::Finished;
    std::string failure;
    Digest digest;

    int bossesBeaten = 0;
    RunStatistics statistics;
    std::vector<FightRecord> fights;
    std::set<const void*> seen;  // the catalogue's records that turned up
    std::set<RoomTypes> roomsEntered;
};

}  // namespace ninefold
