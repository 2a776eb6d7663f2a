#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/Talisman.h"
#include "model/WornTalismans.h"
#include "progression/RunContext.h"

namespace ninefold {

// Slot ids 0..9 are on the bracelet; the carried slots follow.
inline constexpr int kCarriedTalismanSlots = 15;
inline constexpr int kTalismanSlots = kEquippedTalismanSlots + kCarriedTalismanSlots;

// The talismans of this run: RunPanels::Bracelet, and RunPanels::TalismanInfo over it.
// The worn ones are in HeroState::talismans.
class BraceletController {
public:
    explicit BraceletController(const RunContext& run);

    std::string Name() const;
    std::string Icon() const;
    int Level() const;
    // Null for an empty slot.
    const Talisman* TalismanAt(int slotId) const;
    bool IsLocked(int slotId) const;

    // With no carried slot free it is lost.
    void AddTalismanToInventory(TalismanNames name);

    // For each kill, and for each hit that the hero takes.
    void IncreaseProgressOfEquippedTalismans();
    void OnDamagedTalismans();

    bool CanOpen() const;
    void OpenBraceletPanel();
    void CloseBraceletPanel();

    // During a fight the talismans can be seen but neither moved nor tapped; otherwise a talisman goes onto any
    // free, unlocked slot.
    bool IsFrozen() const;
    bool CanDrag(int slotId) const;
    bool CanMove(int fromSlot, int toSlot) const;
    void Move(int fromSlot, int toSlot);

    bool CanShowTalismanInfo(int slotId) const;
    void ShowTalismanInfo(int slotId);
    const Talisman& ShownTalisman() const { return *shown_; }
    void CloseTalismanInfo();

    // As a saved run has them: one talisman id for each slot, -1 for an empty one. Restoring closes the gaps.
    std::vector<int> EquippedTalismans() const;
    std::vector<int> InventoryTalismans() const;
    void Restore(std::span<const int> equipped, std::span<const int> carried);

private:
    bool IsFree(int slotId) const;
    Talisman*& Slot(int slotId);
    void Place(TalismanNames name, int firstSlot);

    RunContext run_;
    int unlockedItems_;  // the bracelet keeps the size that it had when the run scene started
    std::array<Talisman*, kCarriedTalismanSlots> carried_{};
    const Talisman* shown_ = nullptr;
};

}  // namespace ninefold
