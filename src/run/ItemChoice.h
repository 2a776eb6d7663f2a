#pragma once

#include <vector>

#include "model/Item.h"

namespace ninefold {

// The hero's items that a room could work on, one of them selected: at first the first.
class ItemChoice {
public:
    ItemChoice() = default;
    explicit ItemChoice(std::vector<ItemPtr> items) : items_(std::move(items)) {}

    const std::vector<ItemPtr>& Items() const { return items_; }
    int SelectedSlot() const { return selected_; }
    // Null when there are no items.
    ItemPtr SelectedItem() const { return items_.empty() ? nullptr : items_[selected_]; }

    void Select(int slot) {
        if (slot >= 0 && slot < std::ssize(items_)) selected_ = slot;
    }

private:
    std::vector<ItemPtr> items_;
    int selected_ = 0;
};

}  // namespace ninefold
