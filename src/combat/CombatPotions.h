#pragma once

namespace ninefold {

class CombatController;
struct Item;

// Only fire, ice and poison do anything thrown.
bool HasThrownEffect(const Item& potion);
// At the selected enemy.
void ThrowPotion(CombatController& combat, const Item& potion);
// What the enemies and the hero's talents make of a drink.
void ReactToDrink(CombatController& combat);

}  // namespace ninefold
