#pragma once

#include <array>
#include <optional>
#include <string>

#include "run/ItemChoice.h"
#include "run/RoomContext.h"

namespace ninefold {

NINEFOLD_ENUM(ForgeModes, Extract, Reforge, Upgrade, Augment);

// Works one item a visit, for fiery dust: RunPanels::Forge.
class Forge {
public:
    enum class Steps { ChoosingMode, ChoosingItem, ChoosingEnchantment };
    using ExtractPlaces = std::array<std::optional<Enchantment>, 3>;

    explicit Forge(const RoomContext& run) : run_(run) {}

    static int Cost(ForgeModes mode);
    static std::string_view HelpText(ForgeModes mode);
    static std::string ExtractDescription(const Enchantment& enchantment);

    void OnForgeEnter();
    Steps Step() const { return step_; }
    // An extracted enchantment has to be taken first.
    bool CanClose() const { return IsAt(Steps::ChoosingMode) || IsAt(Steps::ChoosingItem); }
    void CloseForge();

    bool CanAfford(ForgeModes mode) const;
    bool CanChooseMode(ForgeModes mode) const { return IsAt(Steps::ChoosingMode) && CanAfford(mode); }
    void ModeClicked(ForgeModes mode);
    std::optional<ForgeModes> ShownHelp() const { return shownHelp_; }
    void ShowHelpPanel(ForgeModes mode);
    void CloseHelpPanel() { shownHelp_.reset(); }

    ForgeModes Mode() const { return mode_; }
    const ItemChoice& Choice() const { return choice_; }
    void SlotClicked(int slot);
    // Shows the selected item on the item panel.
    void ExtractMainSlotClicked();
    // Why the selected item cannot be worked; empty when it can.
    std::string_view Refusal() const;
    bool CanAct() const;
    void ActionButtonClicked();

    // What the item lost, of which one becomes a scroll. With a full bag, only one that joins a stack can.
    const ExtractPlaces& ExtractEnchantments() const { return extractEnchantments_; }
    int SelectedPlace() const { return selectedPlace_; }
    bool CanKeep(int place) const;
    void ExtractSlotClicked(int place);
    void ConfirmExtract();

private:
    bool IsAt(Steps step) const { return run_.panels.IsTop(RunPanels::Forge) && step_ == step; }
    std::vector<ItemPtr> EligibleItems() const;
    bool HasRoomForScroll(const Enchantment& enchantment) const;
    void Extract(const ItemPtr& item);
    void Rework(const ItemPtr& item);

    RoomContext run_;
    Steps step_ = Steps::ChoosingMode;
    std::optional<ForgeModes> shownHelp_;
    ForgeModes mode_ = ForgeModes::Extract;
    ItemChoice choice_;
    ExtractPlaces extractEnchantments_;
    int selectedPlace_ = 0;
};

}  // namespace ninefold
