#pragma once

#include <string_view>
#include <vector>

#include "model/Enum.h"

namespace ninefold {

class MainGameController;

NINEFOLD_ENUM(CosmeticModes, Companions, Hats);

struct CosmeticSlot {
    std::string_view name;
    std::string_view sprite;  // empty for "none"
    bool unlocked = false;
};

// The panel in which the player chooses a companion and a hat.
class Companions {
public:
    explicit Companions(MainGameController& game) : game_(game) {}

    // On the companion tab, with the chosen companion selected.
    void Open() { Show(CosmeticModes::Companions); }

    CosmeticModes CurrentMode() const { return currentMode_; }
    void SelectTab(CosmeticModes mode);

    std::vector<CosmeticSlot> Slots() const;
    int SlotSelected() const { return slotSelected_; }
    int SlotChosen() const { return Choice(); }

    bool CanSelect(int slot) const;
    void CompanionSlotClicked(int slot);
    bool CanChoose() const { return slotSelected_ != SlotChosen(); }
    void ChoseBtnCLicked();

private:
    void Show(CosmeticModes mode);
    int& Choice() const;

    MainGameController& game_;
    CosmeticModes currentMode_ = CosmeticModes::Companions;
    int slotSelected_ = 0;
};

}  // namespace ninefold
