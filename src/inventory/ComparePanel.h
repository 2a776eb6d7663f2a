#pragma once

#include <string>

#include "inventory/ItemPanel.h"

namespace ninefold {

// The item panel's item against the one worn in its place: RunPanels::Compare.
class ComparePanel {
public:
    ComparePanel(const RunContext& run, const ItemPanel& itemPanel) : run_(run), itemPanel_(itemPanel) {}

    // The item panel always shows the button; it works for gear in Inventory mode.
    bool CanOpen() const;
    void Open();
    void ClosePanel();

    // While the panel is open. Nothing may be worn there yet.
    const Item& Candidate() const { return itemPanel_.ShownItem(); }
    const Item* WornItem() const;
    // Empty when the two come to the same.
    std::string Text() const;

private:
    RunContext run_;
    const ItemPanel& itemPanel_;
};

}  // namespace ninefold
