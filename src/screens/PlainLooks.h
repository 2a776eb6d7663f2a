#pragma once

#include <array>

#include "gui/Painter.h"
#include "model/Item.h"

namespace ninefold {

// The hero in no armour, and the first weapon of all.
inline constexpr std::string_view kPlainHero = "hero/leather_tunic";
inline constexpr std::string_view kPlainItem = "items/wayfarers_sword";
inline constexpr std::string_view kPlainHeld = "held/wayfarers_sword";

// A run or an entry from another writer may name an armour's look, an item or a figure that we do not have: each
// kind is then drawn plain.
inline constexpr std::array<StandIn, 6> kPlainLooks{{
    {"hero", kPlainHero},
    {"hats", kPlainHero},  // a hat is drawn as a whole head, and the plain hero's is bare
    {"items", kPlainItem},
    {"held", kPlainHeld},
    {"enemies", "enemies/sporeling"},
    {"companions", "companions/slime"},
}};

// Or it names no picture at all: an item number that is not in our catalogue, or a reference that only the process
// which wrote it could follow.
inline std::string_view PictureOf(const Item& item) {
    return item.Sprite.empty() ? kPlainItem : std::string_view(item.Sprite);
}

// For a worn weapon or off-hand item.
inline std::string_view HeldPictureOf(const Item& item) {
    return item.OnPlayerSprite.empty() ? kPlainHeld : std::string_view(item.OnPlayerSprite);
}

}  // namespace ninefold
