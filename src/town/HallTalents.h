#pragma once

#include <string>
#include <vector>

#include "model/Talent.h"
#include "town/Pager.h"

namespace ninefold {

class MainGameController;

// What the talent panel's button does; a base talent has no button.
NINEFOLD_ENUM(TalentActions, none, unlock, enable, disable);

// The town hall's talent trees: talents are bought, and then switched on or off for the level-up offers.
class HallTalents {
public:
    static constexpr int TALENT_UNLOCK_COST = 50;

    explicit HallTalents(MainGameController& game);

    TalentTypes CurrentClass() const { return currentClass_; }
    // The button of the tree shown is unusable.
    bool CanChooseClass(TalentTypes tree) const { return tree != currentClass_; }
    void ClassButtonClicked(TalentTypes tree);
    // Unlocked and total talents, as rich text.
    std::string CounterText(TalentTypes tree) const;

    // A slot of the page shown.
    void TalentSlotClicked(int slot);
    // The talent in the information panel; null while that is closed.
    const TalentBase* SelectedTalent() const { return selected_; }
    void CloseTalentInfoPanel() { selected_ = nullptr; }

    TalentActions Action() const;
    bool CanAct() const;
    void UnlockTalentClicked();

    Pager<TalentBase> pages;

private:
    MainGameController& game_;
    TalentTypes currentClass_ = TalentTypes::SWORD;
    const TalentBase* selected_ = nullptr;
};

// "[10/15/20]"; empty for a table that the talent does not have.
std::string RanksText(const std::vector<int>& values);
// The description with the values of all three ranks.
std::string SelectedTalentDesc(const TalentBase& talent);

}  // namespace ninefold
