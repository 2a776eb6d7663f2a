#pragma once

#include <optional>
#include <vector>

#include "model/Shrine.h"
#include "run/MapController.h"

namespace ninefold {

class RunEffects;

// The level's shrines, and RunPanels::Shrine. A prayer brings one gift and one curse.
class Shrines {
public:
    Shrines(const RoomContext& run, MapController& map, RunEffects& effects)
        : run_(run), map_(map), effects_(effects) {}

    // One shrine for each of LevelMap::GetShrineRooms, in that order. A continued run may have a room without one.
    void CreateShrinesForRooms();
    void LoadShrinesForRooms(std::vector<std::optional<Shrine>> shrines);
    const std::vector<std::optional<Shrine>>& CurrentLevelShrines() const { return currentLevelShrines_; }

    void OnShrineEnter(Cell room);
    const Shrine& CurrentShrine() const { return currentShrine_; }
    bool HasPrayed() const { return prayed_; }
    bool CanPray() const { return run_.panels.IsTop(RunPanels::Shrine) && !prayed_; }
    void PrayAtShrine();
    void CloseShrinePanel();

private:
    void ApplyShrineEffect();
    void HealAndLiftItemCurses();
    void RaiseAttributes();
    int RollForLevel(int min, int max);

    RoomContext run_;
    MapController& map_;
    RunEffects& effects_;
    std::vector<std::optional<Shrine>> currentLevelShrines_;
    Shrine currentShrine_;
    bool prayed_ = false;
};

}  // namespace ninefold
