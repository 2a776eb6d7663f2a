#include "progression/PassivePanel.h"

#include "model/HeroState.h"
#include "model/PanelStack.h"
#include "state/MainGameController.h"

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
    if (run_.panels.IsTop(RunPanels::Passives)) mode_ = mode;
}

void PassivePanel::PassiveSlotClicked(int slot) {
    const bool effects = mode_ == PassiveTabModes::Effects;
    const std::size_t count =
        effects ? run_.hero.effects.ActiveEffects().size() : run_.hero.talents.passiveTalentList.size();
    if (!run_.panels.IsTop(RunPanels::Passives) || slot < 0 || static_cast<std::size_t>(slot) >= count) return;
    selected_ = Selection{mode_, slot};
    // Deliberate: a run effect's slot clicks once more than its button does.
    if (effects) run_.game.events.SoundPlayed.Emit("Click");
}

}  // namespace ninefold
