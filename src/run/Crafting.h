#pragma once

#include <vector>

#include "model/AchievementTypes.h"
#include "run/RoomContext.h"

namespace ninefold {

struct PlayerData;

NINEFOLD_ENUM(CraftOptions, OneOfOne, OneOfThree);

// All that tells alchemy from enchanting.
struct Craft {
    RunPanels panel;
    ResourceTypes ingredient;
    AchievementTypes achievement;
    int PlayerData::*extraChoices;
    ItemPtr (*makeOne)(const RunContext&);
    std::vector<ItemPtr> (*makeChoice)(const RunContext&);
};

extern const Craft kAlchemy;
extern const Craft kEnchanting;

// Makes one random potion or scroll, or for more the pick of several. It is paid for when it is taken, and backing
// out of an offer is deliberately free.
class Crafting {
public:
    Crafting(const RoomContext& run, const Craft& craft) : run_(run), craft_(craft) {}

    ResourceTypes Ingredient() const { return craft_.ingredient; }
    static int Cost(CraftOptions option);

    bool CanOpen() const { return run_.panels.Empty(); }
    void Open();
    void CancelButtonClicked();

    bool CanAfford(CraftOptions option) const;
    bool CanChoose(CraftOptions option) const;
    void Choose(CraftOptions option);

    // Empty until an option is chosen; then one item, or five.
    const std::vector<ItemPtr>& Offers() const { return offers_; }
    CraftOptions OptionChosen() const { return optionChosen_; }
    int SelectedSlot() const { return selectedSlot_; }
    bool IsLocked(int slot) const;
    bool CanSelectSlot(int slot) const;
    void SelectSlot(int slot);

    // Why the selected offer cannot be taken; empty when it can.
    std::string_view Refusal() const;
    bool CanTake() const;
    void OkButtonClicked();

private:
    bool IsOnTop() const { return run_.panels.IsTop(craft_.panel); }

    RoomContext run_;
    const Craft& craft_;
    std::vector<ItemPtr> offers_;
    CraftOptions optionChosen_ = CraftOptions::OneOfOne;
    int selectedSlot_ = 0;
};

}  // namespace ninefold
