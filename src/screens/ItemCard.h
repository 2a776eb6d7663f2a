#pragma once

#include "gui/Gui.h"
#include "model/Item.h"
#include "model/ItemTexts.h"

namespace ninefold {

// An item's picture and all its texts. One card serves every place that shows an item.
class ItemCard {
public:
    ItemCard(Item item, ItemTexts texts);
    // As the town's buildings show an entry.
    explicit ItemCard(const ItemBase& base);

    float Height(Gui& gui, float width) const;
    // Scrolls where `rect` is lower than that. True when the augmentation, "NAME.augmentation", was tapped.
    bool Draw(Gui& gui, const std::string& name, const Rect& rect, bool tappable = true) const;

    // The frame for a dialog round the card: cursed and ancient items have their own.
    Color Edge() const;

private:
    struct Section {
        std::string text;
        TextStyle style;
    };

    void DrawHeader(Gui& gui, Rect rect) const;
    bool DrawAugmentation(Gui& gui, const std::string& name, Rect rect, bool tappable) const;

    Item item_;
    ItemTexts texts_;
    std::vector<Section> sections_;
};

}  // namespace ninefold
