#pragma once

#include "gui/Gui.h"

namespace ninefold {

class BraceletController;
class EnchantMode;
class InventoryController;
class ItemPanel;

// The resources, the worn items, the bag, and the sort and bracelet buttons. It needs about 750 of height.
// Gives the row at the bottom that it leaves for the caller's buttons.
Rect DrawBagTab(Gui& gui, const Rect& page, InventoryController& inventory, ItemPanel& itemPanel,
                BraceletController& bracelet);

// RunPanels::EnchantMode
void DrawEnchantMode(Gui& gui, EnchantMode& enchantMode, const InventoryController& inventory);

}  // namespace ninefold
