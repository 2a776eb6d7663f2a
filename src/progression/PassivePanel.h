#pragma once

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

    PassiveTabModes Mode() const { return mode_; }
    // Into passiveTalentList or RunEffects::GetActiveEffects; past the end while the list is empty.
    int SelectedSlot() const { return selectedSlot_; }

private:
    RunContext run_;
    PassiveTabModes mode_ = PassiveTabModes::Talents;
    int selectedSlot_ = 0;
};

}  // namespace ninefold
