#pragma once

#include <optional>

#include "progression/RunContext.h"

namespace ninefold {

enum class PassiveTabModes { Talents, Effects };

// The list of the hero's passive talents or run effects: RunPanels::Passives.
class PassivePanel {
public:
    explicit PassivePanel(const RunContext& run) : run_(run) {}

    bool CanOpen() const;
    void Open();

    // The rest works while the panel is on top.
    void Close();
    void TabClicked(PassiveTabModes mode);
    void PassiveSlotClicked(int slot);

    // The slot last tapped, and of which list: it stays described, whatever the tab, until another is tapped.
    struct Selection {
        PassiveTabModes list = PassiveTabModes::Talents;
        int slot = 0;  // into passiveTalentList or RunEffects::GetActiveEffects
    };

    PassiveTabModes Mode() const { return mode_; }
    // None until a slot is tapped.
    const std::optional<Selection>& Selected() const { return selected_; }
    bool IsSelected(int slot) const { return selected_ && selected_->list == mode_ && selected_->slot == slot; }

private:
    RunContext run_;
    PassiveTabModes mode_ = PassiveTabModes::Talents;
    std::optional<Selection> selected_;
};

}  // namespace ninefold
