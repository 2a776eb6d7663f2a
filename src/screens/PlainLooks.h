#pragma once

#include <array>

#include "gui/Painter.h"

namespace ninefold {

// The hero in no armour.
inline constexpr std::string_view kPlainHero = "hero/leather_tunic";

// A run or an entry from another writer may name an armour's look, an item or a figure that we do not have: each
// kind is then drawn plain.
inline constexpr std::array<StandIn, 6> kPlainLooks{{
    {"hero", kPlainHero},
    {"hats", kPlainHero},  // a hat is drawn as a whole head, and the plain hero's is bare
    {"items", "items/wayfarers_sword"},
    {"held", "held/wayfarers_sword"},
    {"enemies", "enemies/sporeling"},
    {"companions", "companions/slime"},
}};

}  // namespace ninefold
