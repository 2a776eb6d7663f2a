/*
 * Checks and takes the two-part prices of the town's upgrades, finding each stock through its
 * resource's counter.
 */
#include "town/Price.h"

#include "state/Progress.h"

namespace ninefold {

bool CheckIfEnoughResources(const PlayerData& progress, Cost cost) {
    if (const Counter stock = CounterOf(cost.resource)) return progress.*stock >= cost.amount;
    return cost.resource == ResourceTypes::Herbs;  // deliberate: a cost in herbs is free
}

bool CanAfford(const PlayerData& progress, const Price& price) {
    return CheckIfEnoughResources(progress, price[0]) && CheckIfEnoughResources(progress, price[1]);
}

// Checks nothing itself, so callers ask CanAfford first; a resource without a counter is passed
// over.
void Pay(PlayerData& progress, const Price& price) {
    for (const Cost cost : price) {
        if (const Counter stock = CounterOf(cost.resource)) progress.*stock -= cost.amount;
    }
}

}  // namespace ninefold
