#pragma once

namespace ninefold {

class CombatController;
class MainGameController;
class PanelStack;
class Player;
struct HeroState;
struct RunStatistics;

// What the controllers of one run all work on. It is only references, so each controller keeps a copy.
struct RunContext {
    MainGameController& game;
    HeroState& hero;
    Player& player;
    CombatController& combat;
    PanelStack& panels;
    RunStatistics& statistics;
};

// Tells the achievements where the hero's ability power and thorns now stand.
void UpdateAllStats(const RunContext& run);

}  // namespace ninefold
