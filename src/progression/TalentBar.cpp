#include "progression/TalentBar.h"

#include <algorithm>

#include "combat/CombatController.h"
#include "combat/Player.h"
#include "model/HeroState.h"
#include "model/Numbers.h"
#include "model/PanelStack.h"
#include "state/MainGameController.h"

namespace ninefold {

std::span<Talent* const> TalentBar::Slots() const {
    return run_.hero.talents.activeTalentList;
}

const Talent* TalentBar::SelectedTalent() const {
    return Slots().empty() ? nullptr : Slots()[selectedSlot_];
}

// The bar takes taps only in the hero's turn of a fight.
bool TalentBar::CanSelect(int slot) const {
    return run_.panels.Empty() && run_.combat.IsHeroTurnOpen() && slot >= 0 && slot < std::ssize(Slots());
}

void TalentBar::TalentBarSlotClicked(int slot) {
    if (!CanSelect(slot)) return;
    if (slot == selectedSlot_) {
        Cast(slot);
    } else {
        selectedSlot_ = slot;
    }
}

bool TalentBar::CanCast(int slot) const {
    return CanSelect(slot) && Slots()[slot]->Cooldown <= 0 && run_.combat.CanCast(*Slots()[slot]);
}

// The engine is asked first, so that it can say that mana is short even while the talent cools down.
void TalentBar::Cast(int slot) {
    if (!CanSelect(slot)) return;
    selectedSlot_ = slot;
    Talent& talent = *Slots()[slot];
    if (!run_.combat.CanTalentBeUsed(talent) || talent.Cooldown > 0) return;
    if (talent.Charges > 0) --talent.ChargesLeft;
    if (talent.ChargesLeft <= 0) talent.Cooldown = talent.FullCooldown();
    run_.combat.TalentUsed(talent);
}

int TalentBar::ManaCost(const Talent& talent) const {
    return run_.combat.GetManaCost(talent);
}

TalentHindrance TalentBar::Hindrance(const Talent& talent) const {
    if (!run_.combat.CanTalentBeUsedWithCurrentWeapon(talent)) return TalentHindrance::WrongWeapon;
    return run_.player.CurrentMana() < ManaCost(talent) ? TalentHindrance::OutOfMana : TalentHindrance::None;
}

int TalentBar::TurnsLeft(const Talent& talent) const {
    return talent.Cooldown <= 0 ? 0 : std::max(std::min(talent.Cooldown, ReducedCooldown(talent)), 1);
}

// Empty while the cooldown is cut to nothing, though the talent still waits for the next turn.
float TalentBar::CooldownFill(const Talent& talent) const {
    const int most = ReducedCooldown(talent);
    return most <= 0 ? 0 : static_cast<float>(TurnsLeft(talent)) / static_cast<float>(most);
}

// A cooldown cut to nothing passes 0 by, and so leaves the charges as they are.
void TalentBar::UpdateCooldowns() {
    for (Talent* talent : Slots()) {
        talent->Cooldown = std::clamp(talent->Cooldown, 0, ReducedCooldown(*talent)) - 1;
        if (talent->Cooldown == 0) talent->ChargesLeft = talent->Charges;
    }
}

void TalentBar::ResetCharges() {
    for (Talent* talent : Slots()) {
        if (talent->Cooldown == 0) talent->ChargesLeft = talent->Charges;
    }
}

void TalentBar::ReduceCooldownOfRandomTalent(int value) {
    std::vector<Talent*> cooling;
    std::ranges::copy_if(Slots(), std::back_inserter(cooling),
                         [](const Talent* talent) { return talent->Cooldown > 0; });
    if (!cooling.empty()) {
        Talent& talent = *run_.game.random.Pick(cooling);
        talent.Cooldown = std::max(talent.Cooldown - value, 0);
    }
    ResetCharges();
}

void TalentBar::AddTalentCharge(Talent& talent) {
    ++talent.ChargesLeft;
    talent.Cooldown = 0;
}

int TalentBar::ReducedCooldown(const Talent& talent) const {
    return talent.FullCooldown() - PercentOf(talent.FullCooldown(), run_.player.CooldownReduction());
}

}  // namespace ninefold
