/*
 * Declares the dialogs for one item; they draw from the panels passed in and report taps back to
 * them.
 */
#pragma once

#include "gui/Gui.h"

namespace ninefold {

class ComparePanel;
class ItemPanel;

// RunPanels::Item, Compare and TalentInfo.
void DrawItemPanel(Gui& gui, ItemPanel& panel, ComparePanel& compare);
void DrawComparePanel(Gui& gui, ComparePanel& compare, const ItemPanel& panel);
void DrawTalentInfo(Gui& gui, ItemPanel& panel);

}  // namespace ninefold
