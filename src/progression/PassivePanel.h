#pragma once

#include <optional>
#include <string>

#include "model/RunEffect.h"
#include "model/Talent.h"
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

    // The entry last tapped, in words as they were then: it stays described, whatever the tab and whatever comes
    // into its slot afterwards, until another is tapped. One of `talent` and `effect` is set.
    struct Selection {
        PassiveTabModes list = PassiveTabModes::Talents;
        const Talent* talent = nullptr;
        const RunEffect* effect = nullptr;
        std::string name;
        std::string description;
    };

    PassiveTabModes Mode() const { return mode_; }
    // None until a slot is tapped.
    const std::optional<Selection>& Selected() const { return selected_; }
    // Whether the slot of the tab shown holds the entry described.
    bool IsSelected(int slot) const;

private:
    const Talent* TalentAt(int slot) const;
    const RunEffect* EffectAt(int slot) const;

    RunContext run_;
    PassiveTabModes mode_ = PassiveTabModes::Talents;
    std::optional<Selection> selected_;
};

}  // namespace ninefold
