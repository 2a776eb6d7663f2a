#pragma once

#include <string>

#include "model/Item.h"

namespace ninefold {

// One stat line, such as "+10% fire damage\n".
std::string SetStatText(float value, EnchantmentTypes type);

// What an item card says. Any text may be empty.
struct ItemTexts {
    std::string Name;
    std::string Tier;
    std::string Kind;
    std::string Speed;
    std::string MainStat;
    std::string SecStat1;
    std::string SecStat2;
    std::string AdditionalInfo;
};

ItemTexts DescribeItem(const Item& item, int activeCurses);
// As the town's buildings show an entry.
ItemTexts DescribeItem(const ItemBase& base);

}  // namespace ninefold
