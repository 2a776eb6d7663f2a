/*
 * Lists the hero's passive talents or active run effects, one tab at a time, and describes the
 * slot last tapped. Opening puts the panel on the run's shared panel stack, and being on top there
 * is what lets taps on tabs and slots through. Slots are positions in lists read afresh on each
 * call, while the selection keeps copied text and a pointer to recognise its entry by.
 */
#include "progression/PassivePanel.h"

#include "model/HeroState.h"
#include "model/PanelStack.h"
#include "progression/RunEffects.h"
#include "progression/TalentTexts.h"
#include "state/MainGameController.h"

namespace ninefold {

bool PassivePanel::CanOpen() const {
    return run_.panels.Empty();
}

void PassivePanel::Open() {
    if (!CanOpen()) return;
    run_.panels.Open(RunPanels::Passives);
    // Must follow the opening, since TabClicked ignores calls while the panel is not on top.
    TabClicked(PassiveTabModes::Talents);
}

void PassivePanel::Close() {
    run_.panels.CloseTop(RunPanels::Passives);
}

void PassivePanel::TabClicked(PassiveTabModes mode) {
    if (run_.panels.IsTop(RunPanels::Passives)) mode_ = mode;
}

const Talent* PassivePanel::TalentAt(int slot) const {
    const std::vector<Talent*>& talents = run_.hero.talents.passiveTalentList;
    return slot >= 0 && slot < std::ssize(talents) ? talents[slot] : nullptr;
}

const RunEffect* PassivePanel::EffectAt(int slot) const {
    // The list is a temporary, but its pointers lead into the catalogue, so the one returned
    // outlives it.
    const std::vector<const RunEffect*> effects = RunEffects(run_).GetActiveEffects();
    return slot >= 0 && slot < std::ssize(effects) ? effects[slot] : nullptr;
}

// A slot out of range yields null, which matches no selection, as one is stored only for an entry
// that was found.
bool PassivePanel::IsSelected(int slot) const {
    if (!selected_ || selected_->list != mode_) return false;
    return mode_ == PassiveTabModes::Talents ? TalentAt(slot) == selected_->talent
                                             : EffectAt(slot) == selected_->effect;
}

void PassivePanel::PassiveSlotClicked(int slot) {
    if (!run_.panels.IsTop(RunPanels::Passives)) return;
    if (mode_ == PassiveTabModes::Talents) {
        if (const Talent* talent = TalentAt(slot)) {
            selected_ = Selection{.list = mode_,
                                  .talent = talent,
                                  .name = talent->Name,
                                  .description = DescribePassiveTalent(*talent, run_)};
        }
    } else if (const RunEffect* effect = EffectAt(slot)) {
        selected_ =
            Selection{.list = mode_, .effect = effect, .name = effect->Name, .description = effect->Description};
        // Deliberate: a run effect's slot clicks once more than its button does.
        run_.game.events.SoundPlayed.Emit("Click");
    }
}

}  // namespace ninefold
