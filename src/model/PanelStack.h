#pragma once

#include <algorithm>
#include <vector>

#include "model/Enum.h"
#include "platform/Signal.h"

namespace ninefold {

// EnchantMode is the bag while a scroll waits for its item.
// Ending shows nothing: it holds the run still between the hero's death and the game-over panel.
NINEFOLD_ENUM(RunPanels, Item, EnchantMode, Compare, TalentInfo, Rewards, ItemReward, Bracelet, TalismanInfo, LevelUp,
              Passives, UnitDescription, Shrine, Shop, Alchemy, Enchanting, Forge, Roulette, Exchange, StageSelect,
              PreSacrificial, BeastEnd, Menu, Ending, GameOver);

// The run's open panels, bottom first. Panels are modal: only the top one takes actions, and the screen
// beneath takes none until all are closed.
class PanelStack {
public:
    const std::vector<RunPanels>& Panels() const { return open_; }
    bool Empty() const { return open_.empty(); }
    bool IsOpen(RunPanels panel) const { return std::ranges::find(open_, panel) != open_.end(); }
    bool IsTop(RunPanels panel) const { return !open_.empty() && open_.back() == panel; }

    // A panel that is open already keeps its place. Once the run is ending, only the game-over panel opens.
    // The level-up window stays on top: a killing blow opens it a moment before the fight's rewards.
    void Open(RunPanels panel) {
        if (IsOpen(panel) || (IsOpen(RunPanels::Ending) && panel != RunPanels::GameOver)) return;
        open_.insert(std::ranges::find(open_, RunPanels::LevelUp), panel);
    }

    void Close(RunPanels panel) {
        if (std::erase(open_, panel) > 0) Closed.Emit(panel);
    }

    // What a close button does. False, and nothing closes, unless the panel is on top.
    bool CloseTop(RunPanels panel) {
        if (!IsTop(panel)) return false;
        Close(panel);
        return true;
    }

    void EndRun() { open_ = {RunPanels::Ending}; }

    Signal<RunPanels> Closed;

private:
    std::vector<RunPanels> open_;
};

}  // namespace ninefold
