#pragma once

#include "gui/Gui.h"
#include "model/Equipment.h"

namespace ninefold {

struct ItemSlotOptions {
    bool enabled = true;  // an item that cannot be chosen is half faded
    bool selected = false;
    bool dimmed = false;
    bool onShelf = false;          // in the shop, weak enchantments glow more faintly
    int count = 0;                 // a gift of several copies of a consumable
    std::string_view counter;      // what the bag's slot counter reads
    std::string_view placeholder;  // a faint glyph while it is empty
};

// An item in its tier's frame, with its badges, a counter and its enchantments' glow. Null is an empty slot.
Touch ItemSlot(Gui& gui, std::string_view name, const Rect& rect, const Item* item,
               const ItemSlotOptions& options = {});

// The picture alone, in its enchantments' glow.
void DrawItemPicture(Gui& gui, const Rect& rect, const Item& item);

// The colours of the rolled enchantments in turn; no colour for an item without any.
Color EnchantmentGlow(const Item& item, float time);

// What stands for an empty worn slot.
std::string_view PlaceholderGlyph(EquipmentSlots slot);

}  // namespace ninefold
