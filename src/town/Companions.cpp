/*
 * Lets the player browse hats or companions and store a choice. A click just moves the selection
 * in the panel; the game state changes, and is saved, when the choice is confirmed. Both tabs
 * share this code, with the current mode picking the list and the stored choice.
 */
#include "town/Companions.h"

#include "state/MainGameController.h"

namespace ninefold {
namespace {

template <class Entry>
std::vector<CosmeticSlot> SlotsOf(const std::vector<std::optional<Entry>>& entries, std::string Entry::*sprite,
                                  const std::vector<bool>& unlocked) {
    std::vector<CosmeticSlot> slots;
    for (const std::optional<Entry>& entry : entries) {
        // An empty catalogue entry is the "none" slot and is always unlocked. Slots follow
        // catalogue positions, while the unlocked flags are looked up by ID.
        slots.push_back(entry ? CosmeticSlot{entry->Name, (*entry).*sprite, unlocked[entry->ID]}
                              : CosmeticSlot{"none", "", true});
    }
    return slots;
}

}  // namespace

void Companions::SelectTab(CosmeticModes mode) {
    // Clicking the tab already shown keeps the pending selection, which Show would reset.
    if (mode != currentMode_) Show(mode);
}

std::vector<CosmeticSlot> Companions::Slots() const {
    if (currentMode_ == CosmeticModes::Hats) return SlotsOf(game_.catalogue.hats, &Hat::sprite, game_.UnlockedHats);
    return SlotsOf(game_.catalogue.companions, &Companion::Object, game_.UnlockedCompanions);
}

bool Companions::CanSelect(int slot) const {
    const std::vector<CosmeticSlot> slots = Slots();
    return slot >= 0 && slot < std::ssize(slots) && slots[slot].unlocked;
}

void Companions::CompanionSlotClicked(int slot) {
    if (CanSelect(slot)) slotSelected_ = slot;
}

void Companions::ChoseBtnCLicked() {
    if (!CanChoose()) return;
    // Choice returns a reference into the game state, so this assignment changes the stored hat or
    // companion.
    Choice() = slotSelected_;
    game_.SaveData();
}

void Companions::Show(CosmeticModes mode) {
    currentMode_ = mode;
    // Must follow the mode change, because Choice reads the mode.
    slotSelected_ = Choice();
}

int& Companions::Choice() const {
    return currentMode_ == CosmeticModes::Hats ? game_.HatSelected : game_.CompanionSelected;
}

}  // namespace ninefold
