#pragma once

#include <span>

#include "model/Talent.h"
#include "progression/RunContext.h"

namespace ninefold {

// What keeps a talent from being cast, apart from its cooldown and whose turn it is.
enum class TalentHindrance { None, WrongWeapon, OutOfMana };

// The hero's active talents: selecting and casting them, their cooldowns and their charges.
class TalentBar {
public:
    explicit TalentBar(const RunContext& run) : run_(run) {}

    std::span<Talent* const> Slots() const;
    int SelectedSlot() const { return selectedSlot_; }
    // Null while the bar is empty.
    const Talent* SelectedTalent() const;

    // The first tap selects a slot, the second casts its talent; both only while the bar takes taps.
    bool CanSelect(int slot) const;
    void TalentBarSlotClicked(int slot);
    // Both taps at once.
    bool CanCast(int slot) const;
    void Cast(int slot);

    int ManaCost(const Talent& talent) const;
    TalentHindrance Hindrance(const Talent& talent) const;
    // Hero turns until it is ready, and the part of the cooldown that they are.
    int TurnsLeft(const Talent& talent) const;
    float CooldownFill(const Talent& talent) const;

    // At the start of each hero turn.
    void UpdateCooldowns();
    void ResetCharges();
    void ReduceCooldownOfRandomTalent(int value);
    static void AddTalentCharge(Talent& talent);

private:
    int ReducedCooldown(const Talent& talent) const;

    RunContext run_;
    int selectedSlot_ = 0;
};

}  // namespace ninefold
