/*
 * Compares the item panel's item with the one worn in its slot, and keeps no copy of either, so
 * the text follows what is shown and worn at the moment of the call.
 */
#include "inventory/ComparePanel.h"

#include "inventory/ItemStatsComparer.h"
#include "model/HeroState.h"
#include "model/PanelStack.h"

namespace ninefold {

bool ComparePanel::CanOpen() const {
    return run_.panels.IsTop(RunPanels::Item) && itemPanel_.Mode() == ItemModes::Inventory &&
           !Candidate().IsConsumable();
}

void ComparePanel::Open() {
    if (CanOpen()) run_.panels.Open(RunPanels::Compare);
}

void ComparePanel::ClosePanel() {
    run_.panels.CloseTop(RunPanels::Compare);
}

const Item* ComparePanel::WornItem() const {
    // Null when nothing is worn there.
    return run_.hero.worn[SlotOf(Candidate())].get();
}

std::string ComparePanel::Text() const {
    return DescribeDifferences(CompareItems(Candidate(), WornItem()));
}

}  // namespace ninefold
