#pragma once

#include <array>

#include "run/ItemKinds.h"
#include "run/RoomContext.h"

namespace ninefold {

// A paid spin for one of four items of a chosen kind: RunPanels::Roulette.
class RouletteWheel {
public:
    enum class Steps { ChoosingKind, Paid, Spinning };

    explicit RouletteWheel(const RoomContext& run) : run_(run) {}

    void OnRouletteEnter();
    Steps Step() const { return step_; }

    ItemKinds SelectedType() const { return selectedType_; }
    void IconClicked(ItemKinds kind);
    int Price() const;
    // Why the spin cannot be bought; empty when it can.
    std::string_view Refusal() const;
    bool CanGoToWheel() const { return IsAt(Steps::ChoosingKind) && Refusal().empty(); }
    void GoToWheel();

    // Once paid: tiers I to IV.
    const std::array<ItemPtr, 4>& ItemsInSlots() const { return itemsInSlots_; }
    // In degrees, 0 up to 360, and the prize that a wheel resting there gives.
    float Angle() const { return angle_; }
    static int PrizeAt(float angle);
    bool CanSpin() const { return IsAt(Steps::Paid); }
    void SpinTheWheel();

    // Leaving before the spin deliberately forfeits the payment; after it, the prize has to show first.
    bool CanClose() const { return IsAt(Steps::ChoosingKind) || IsAt(Steps::Paid); }
    void CloseRoulette();

private:
    bool IsAt(Steps step) const { return run_.panels.IsTop(RunPanels::Roulette) && step_ == step; }
    void FillSlotsWithItems();
    Routine Spin();

    RoomContext run_;
    Steps step_ = Steps::ChoosingKind;
    ItemKinds selectedType_ = ItemKinds::Armor;
    std::array<ItemPtr, 4> itemsInSlots_;
    float angle_ = 0;
};

}  // namespace ninefold
