#pragma once

namespace ninefold {

class CombatController;
struct Item;

// At the selected enemy. Only fire, ice and poison do anything.
void ThrowPotion(CombatController& combat, const Item& potion);
// What the enemies and the hero's talents make of a drink.
void ReactToDrink(CombatController& combat);

}  // namespace ninefold
