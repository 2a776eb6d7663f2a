#pragma once

#include "state/services/Leaderboard.h"

namespace ninefold {

// The hero of one leaderboard entry. Its talents or one of its items may lie on top.
class HeroPreview {
public:
    static constexpr std::array kSlotOrder = {EquipmentSlots::MainHand, EquipmentSlots::Ring, EquipmentSlots::Armor,
                                              EquipmentSlots::Necklace, EquipmentSlots::Offhand};

    HeroPreview(LeaderboardEntry entry, int rank) : entry_(std::move(entry)), rank_(rank) {}

    const LeaderboardEntry& Entry() const { return entry_; }
    int Rank() const { return rank_; }

    // An empty slot opens nothing.
    void ItemSlotClicked(EquipmentSlots slot) {
        if (!IsCovered()) shownItem_ = entry_.data.items[slot];
    }
    void CloseItemPanel() {
        if (!shownAugmentation_) shownItem_.reset();
    }
    const Item* ShownItem() const { return shownItem_.get(); }

    // The talent that augments the shown item.
    void ShowAugmentation() { shownAugmentation_ = shownItem_ ? shownItem_->Augmentation : nullptr; }
    void CloseAugmentation() { shownAugmentation_ = nullptr; }
    const TalentBase* ShownAugmentation() const { return shownAugmentation_; }

    void ShowPlayerTalents() {
        if (!IsCovered()) showsTalents_ = true;
    }
    void ClosePlayerTalentPanel() { showsTalents_ = false; }
    bool ShowsTalents() const { return showsTalents_; }

private:
    bool IsCovered() const { return shownItem_ || showsTalents_; }

    LeaderboardEntry entry_;
    int rank_;
    ItemPtr shownItem_;
    const TalentBase* shownAugmentation_ = nullptr;
    bool showsTalents_ = false;
};

}  // namespace ninefold
