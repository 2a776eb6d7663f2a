#pragma once

#include <deque>

#include "progression/TalentOffer.h"
#include "progression/Talents.h"

namespace ninefold {

// The choice of one talent for each level gained: RunPanels::LevelUp. Levels gained meanwhile wait their turn.
class LevelUpWindow {
public:
    LevelUpWindow(const RunContext& run, Talents& talents) : run_(run), talents_(talents) {}

    void LevelupPlayer(int heroLevel, Classes heroClass);

    // While the window is open.
    int OfferedLevel() const { return waiting_.front().heroLevel; }
    const TalentOffer& Offer() const { return selectedTalents_; }
    int SelectedPosition() const { return selectedTalent_; }
    // The last two positions are opened by the town's trainers.
    bool IsLocked(int position) const;

    bool CanSelect(int position) const;
    void Select(int position);

    // Learns the selected talent, then shows the next offer or closes.
    bool CanConfirm() const;
    void Confirm();

private:
    struct LevelUp {
        int heroLevel = 0;
        Classes heroClass = Classes::Adventurer;
    };

    void ShowNextOffer();

    RunContext run_;
    Talents& talents_;
    std::deque<LevelUp> waiting_;  // the first is the one shown
    TalentOffer selectedTalents_{};
    int selectedTalent_ = 0;
};

}  // namespace ninefold
