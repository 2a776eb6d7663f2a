#pragma once

#include "gui/Gui.h"
#include "model/ResourceTypes.h"
#include "run/ItemKinds.h"

// What the panels that take a payment are made of.
namespace ninefold {

class InventoryController;
class ItemChoice;
class ItemPanel;
struct Item;

struct Charge {
    ResourceTypes resource = ResourceTypes::Coins;
    int amount = 0;
};

// One that cannot be paid is red and has a "!".
void DrawCharge(Gui& gui, const Rect& rect, Charge charge, const InventoryController& inventory);
// How much of it the hero has.
void DrawPurse(Gui& gui, const Rect& rect, ResourceTypes resource, const InventoryController& inventory);

struct Deal {
    std::string_view label;
    Charge charge;
    bool enabled = true;
    std::string_view refusal;
};
// Takes off the bottom of `body` the purse, the price, the button that pays it and the reason why it cannot.
bool DrawDeal(Gui& gui, std::string_view name, Rect& body, const Deal& deal, const InventoryController& inventory);

// A service with its price. True when it was tapped.
struct PaidService {
    std::string_view title;
    std::string_view glyph;
    Color color;
    Charge charge;
    bool enabled = true;
};
bool DrawService(Gui& gui, std::string_view name, const Rect& rect, const PaidService& service,
                 const InventoryController& inventory);

// The items as slots "NAME.slot.0"... at the top of `body`, which loses them. Gives the one tapped.
std::optional<int> DrawItemChoice(Gui& gui, const std::string& name, Rect& body, const ItemChoice& choice,
                                  const InventoryController& inventory);
// The item's card in a well, or `whenNone`.
void DrawChosenItem(Gui& gui, const std::string& name, const Rect& rect, const Item* item, const ItemPanel& itemPanel,
                    std::string_view whenNone = {});

// The nine buttons "NAME.Sword"... Gives the one tapped.
std::optional<ItemKinds> DrawKindChoice(Gui& gui, const std::string& name, const Rect& rect, ItemKinds selected);

// Over a slot that the town has yet to open.
void DrawPadlock(Gui& gui, const Rect& slot);

}  // namespace ninefold
