#pragma once

#include <string>

#include "model/Item.h"

namespace ninefold {

struct Catalogue;

// An empty text for no item.
std::string ItemToJson(const ItemPtr& item);

// Null for an empty or damaged text and for an item without a name.
ItemPtr LoadItem(const std::string& json, const Catalogue& catalogue);

}  // namespace ninefold
