#pragma once

#include <string_view>

#include "inventory/InventoryController.h"
#include "inventory/ItemPanel.h"
#include "inventory/Rewards.h"
#include "model/PanelStack.h"
#include "model/RunStatistics.h"
#include "platform/Scheduler.h"
#include "progression/RunContext.h"

namespace ninefold {

NINEFOLD_ENUM(RunTabs, Character, Inventory, Skills, Logs, Map, Options);

// What the map and its rooms work on, beyond what the hero's own controllers do.
struct RoomContext : RunContext {
    InventoryController& inventory;
    ItemPanel& itemPanel;
    Rewards& rewards;
    Scheduler& clock;
    RunTabs& tab;
};

// Why a paid service is refused.
inline constexpr std::string_view kInventoryIsFull = "Your inventory is full";
inline constexpr std::string_view kNothingOfThisKind = "Nothing of this kind is on offer";

}  // namespace ninefold
