#pragma once

#include "run/ItemChoice.h"
#include "run/ItemKinds.h"
#include "run/RoomContext.h"

namespace ninefold {

// Trades an item of the bag, and coins, for a random one of a chosen kind: RunPanels::Exchange.
class ExchangeRoom {
public:
    enum class Steps { ChoosingItem, ChoosingKind };

    explicit ExchangeRoom(const RoomContext& run) : run_(run) {}

    void OnRoomEnter();
    Steps Step() const { return step_; }
    void ClosePanel();

    const ItemChoice& Choice() const { return choice_; }
    void SlotClicked(int slot);
    bool CanChooseKind() const { return IsAt(Steps::ChoosingItem) && choice_.SelectedItem(); }
    void ActionButtonClicked();

    ItemKinds SelectedType() const { return selectedType_; }
    void IconClicked(ItemKinds kind);
    void CloseItemTypeSelectPanel();
    int Price() const;
    // While the kind is chosen: why there can be no trade; empty when there can.
    std::string_view Refusal() const;
    bool CanExchange() const { return IsAt(Steps::ChoosingKind) && Refusal().empty(); }
    void ExchangeItem();

private:
    bool IsAt(Steps step) const { return run_.panels.IsTop(RunPanels::Exchange) && step_ == step; }
    std::vector<const ItemBase*> Candidates() const;

    RoomContext run_;
    Steps step_ = Steps::ChoosingItem;
    ItemChoice choice_;
    ItemKinds selectedType_ = ItemKinds::Armor;
};

}  // namespace ninefold
