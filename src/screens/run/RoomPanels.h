#pragma once

#include "platform/Geometry.h"

// The dialogs of the rooms, and of the two crafts.
namespace ninefold {

class Crafting;
class ExchangeRoom;
class Forge;
class Gui;
class InventoryController;
class Particles;
class RouletteWheel;
class Shop;
class Shrines;
struct RoomContext;

void DrawShrinePanel(Gui& gui, Shrines& shrines, Particles& prayer);
// `top` is as high as the panel may begin.
void DrawShopPanel(Gui& gui, Shop& shop, const InventoryController& inventory, float top);
void DrawCraftingPanel(Gui& gui, Crafting& crafting, const RoomContext& run);
void DrawForgePanel(Gui& gui, Forge& forge, const RoomContext& run);
void DrawExchangePanel(Gui& gui, ExchangeRoom& exchange, const RoomContext& run);
void DrawRoulettePanel(Gui& gui, RouletteWheel& roulette, const InventoryController& inventory);

// Where a prize lies, from the hub of a wheel turned by `angle`. The pointer is straight above the hub.
Vec2 PrizeOffset(int prize, float angle);

}  // namespace ninefold
