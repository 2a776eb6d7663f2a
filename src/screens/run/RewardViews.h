#pragma once

#include "gui/Gui.h"

namespace ninefold {

class ItemPanel;
class Rewards;

// RunPanels::Rewards and ItemReward.
void DrawRewardList(Gui& gui, Rewards& rewards);
void DrawItemReward(Gui& gui, Rewards& rewards, const ItemPanel& itemPanel);

}  // namespace ninefold
