#include "progression/PassivePanel.h"

#include "model/HeroState.h"
#include "model/PanelStack.h"

namespace ninefold {

bool PassivePanel::CanOpen() const {
    return run_.panels.Empty();
}

void PassivePanel::Open() {
    if (!CanOpen()) return;
    run_.panels.Open(RunPanels::Passives);
    TabClicked(PassiveTabModes::Talents);
}

void PassivePanel::Close() {
    run_.panels.CloseTop(RunPanels::Passives);
}

void PassivePanel::TabClicked(PassiveTabModes mode) {
    if (!run_.panels.IsTop(RunPanels::Passives)) return;
    mode_ = mode;
    selectedSlot_ = 0;
}

void PassivePanel::PassiveSlotClicked(int slot) {
    const std::size_t count = mode_ == PassiveTabModes::Talents ? run_.hero.talents.passiveTalentList.size()
                                                                : run_.hero.effects.ActiveEffects().size();
    if (run_.panels.IsTop(RunPanels::Passives) && static_cast<std::size_t>(slot) < count) selectedSlot_ = slot;
}

}  // namespace ninefold
