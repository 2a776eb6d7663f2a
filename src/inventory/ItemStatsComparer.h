#pragma once

#include <string>
#include <vector>

#include "model/Item.h"

namespace ninefold {

struct StatDifference {
    EnchantmentTypes Type = EnchantmentTypes::Strength;
    float Amount = 0;

    bool operator==(const StatDifference&) const = default;
};

// What wearing one item in place of the other, which may be null, would change. The largest gain comes first.
std::vector<StatDifference> CompareItems(const Item& itemToEquip, const Item* itemEquipped);

// One coloured line for each difference.
std::string DescribeDifferences(const std::vector<StatDifference>& differences);

}  // namespace ninefold
