#pragma once

namespace ninefold {

class TownScene;

// Buys all that the materials allow: upgrades, then the cheapest items, then talents, which it also switches on.
// Gives the number of things bought.
int SpendMaterials(TownScene& town);

bool HasBoughtEverything(const TownScene& town);

}  // namespace ninefold
