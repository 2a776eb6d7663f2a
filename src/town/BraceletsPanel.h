#pragma once

#include <span>

#include "model/Bracelets.h"

namespace ninefold {

// The town's collection of talismans. Its pages turn in a circle.
class BraceletsPanel {
public:
    static constexpr int kPageSize = 5;
    static constexpr int kPageCount = (EnumCount<TalismanNames> + kPageSize - 1) / kPageSize;

    explicit BraceletsPanel(const Bracelets& bracelets) : bracelets_(bracelets) {}

    int CurrentPage() const { return currentPage_; }
    std::span<const Talisman> Shown() const {
        const auto rest = std::span<const Talisman>(bracelets_.talismans).subspan(currentPage_ * kPageSize);
        return rest.first(std::min<std::size_t>(rest.size(), kPageSize));
    }
    void NextPage() { currentPage_ = (currentPage_ + 1) % kPageCount; }
    void PrevPage() { currentPage_ = (currentPage_ + kPageCount - 1) % kPageCount; }

    void SlotClicked(TalismanNames name) { selected_ = &bracelets_.talismans[name]; }
    // The talisman in the information panel; null while that is closed.
    const Talisman* Selected() const { return selected_; }
    void CloseTalismanInfo() { selected_ = nullptr; }

private:
    const Bracelets& bracelets_;
    int currentPage_ = 0;
    const Talisman* selected_ = nullptr;
};

}  // namespace ninefold
