/*
 * Queues level-ups and offers talents for them one at a time. The front of the queue is the offer
 * on screen; confirming applies the chosen talent, drops that entry and moves on, until the queue
 * is empty and the panel closes.
 */
#include "progression/LevelUpWindow.h"

#include "model/PanelStack.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int kFreePositions = 3;

bool GrantsUltimate(int heroLevel) {
    return heroLevel == 10 || heroLevel == 20;
}

}  // namespace

void LevelUpWindow::LevelupPlayer(int heroLevel, Classes heroClass) {
    waiting_.push_back({heroLevel, heroClass});
    // With more than one entry an offer is already open, and Confirm() will get to this one.
    if (waiting_.size() == 1) ShowNextOffer();
}

bool LevelUpWindow::IsLocked(int position) const {
    // Position 3 opens once ChoiceTalentUnlocked is 1, position 4 once it is 2.
    return position - kFreePositions >= run_.game.ChoiceTalentUnlocked;
}

bool LevelUpWindow::CanSelect(int position) const {
    // The range is tested before `position` is used as an index.
    return CanConfirm() && position >= 0 && position < kOfferPositions && selectedTalents_[position] &&
           !IsLocked(position);
}

void LevelUpWindow::Select(int position) {
    if (CanSelect(position)) selectedTalent_ = position;
}

bool LevelUpWindow::CanConfirm() const {
    return run_.panels.IsTop(RunPanels::LevelUp);
}

void LevelUpWindow::Confirm() {
    if (!CanConfirm()) return;
    talents_.SelectTalent(selectedTalents_[selectedTalent_]->talentName);
    waiting_.pop_front();
    ShowNextOffer();
}

// An offer is drawn only when its turn comes, so that it knows of the choices before it.
void LevelUpWindow::ShowNextOffer() {
    for (; !waiting_.empty(); waiting_.pop_front()) {
        const auto [heroLevel, heroClass] = waiting_.front();
        selectedTalents_ = GrantsUltimate(heroLevel) ? SelectUltimateTalent(run_, heroClass) : TalentOffer{};
        // An ultimate level with no ultimate to offer falls back to an ordinary offer.
        if (!selectedTalents_.front()) selectedTalents_ = SelectNumberOfTalents(run_, heroLevel);
        // Nothing at all to offer: this level-up is dropped without showing the panel.
        if (!selectedTalents_.front()) continue;

        selectedTalent_ = 0;
        run_.game.events.SoundPlayed.Emit("Lvlup");
        run_.panels.Open(RunPanels::LevelUp);
        return;
    }
    run_.panels.Close(RunPanels::LevelUp);
}

}  // namespace ninefold
