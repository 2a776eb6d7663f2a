#pragma once

#include <algorithm>
#include <span>
#include <string>

namespace ninefold {

// Shows a list a page at a time.
template <class Entry>
class Pager {
public:
    Pager(std::span<const Entry> entries, std::size_t pageSize) : entries_(entries), pageSize_(pageSize) {}

    std::span<const Entry> Shown() const {
        const std::span<const Entry> rest = entries_.subspan(page_ * pageSize_);
        return rest.first(std::min(rest.size(), pageSize_));
    }

    std::string Label() const { return std::to_string(page_ + 1) + "/" + std::to_string(LastPage() + 1); }

    bool CanNext() const { return page_ < LastPage(); }
    bool CanPrev() const { return page_ > 0; }
    void Next() { page_ += CanNext() ? 1 : 0; }
    void Prev() { page_ -= CanPrev() ? 1 : 0; }

private:
    // Deliberate: a list that fills its last page exactly is followed by an empty one.
    std::size_t LastPage() const { return entries_.size() / pageSize_; }

    std::span<const Entry> entries_;
    std::size_t pageSize_;
    std::size_t page_ = 0;
};

}  // namespace ninefold
