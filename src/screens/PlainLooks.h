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

// The first of each kind in our own item database, so that a ring is drawn as a ring.
struct PlainLook {
    std::string_view item;
    std::string_view held;
};

inline PlainLook PlainLookOf(const Item& item) {
    constexpr PlainLook kSword{kPlainItem, kPlainHeld};
    switch (item.Type) {
        case ItemType::MainHand:
            switch (item.WeapType) {
                case WeaponTypes::Bow: return {"items/ashwood_bow", "held/ashwood_bow"};
                case WeaponTypes::Staff: return {"items/novices_staff", "held/novices_staff"};
                case WeaponTypes::Dagger: return {"items/belt_knife", "held/belt_knife"};
                case WeaponTypes::Polearm: return {"items/militia_spear", "held/militia_spear"};
                default: return kSword;
            }
        case ItemType::Offhand:
            switch (item.OffhandType) {
                case OffhandTypes::Wand: return {"items/hazel_switch", "held/hazel_switch"};
                case OffhandTypes::Arrow: return {"items/goose_quills", "held/goose_quills"};
                default: return {"items/barrel_lid", "held/barrel_lid"};
            }
        case ItemType::Armor: return {"items/travellers_tunic", kPlainHeld};
        case ItemType::Ring: return {"items/copper_band", kPlainHeld};
        case ItemType::Necklace: return {"items/boar_tusk_cord", kPlainHeld};
        case ItemType::Consumable: return {item.IsScroll() ? "scrolls/Strength" : "potions/str", kPlainHeld};
    }
    return kSword;
}

// Its look may be one that we do not have, or none at all: an item number that is not in our catalogue, or a
// reference that only the process which wrote it could follow. The item is then drawn as the plain one of its kind.
inline std::string_view PictureOf(const Item& item, const Painter& painter) {
    return painter.HasDrawing(item.Sprite) ? std::string_view(item.Sprite) : PlainLookOf(item).item;
}

// For a worn weapon or off-hand item.
inline std::string_view HeldPictureOf(const Item& item, const Painter& painter) {
    return painter.HasDrawing(item.OnPlayerSprite) ? std::string_view(item.OnPlayerSprite) : PlainLookOf(item).held;
}

}  // namespace ninefold
