#pragma once

#include <optional>

#include "model/Enum.h"
#include "run/snapshot/StoredForm.h"

namespace ninefold {

// The numbers are stored.
NINEFOLD_ENUM(AssetKinds, ItemIcon = 1, PrimalIcon, HeldItem, HeldPrimal, PotionIcon, ScrollIcon, Particles, Talent,
              ShrineIcon);

// A stored reference to authored content: its kind and its number in the catalogue, so that it outlives the process.
struct AssetReference {
    static constexpr int kNumbersPerKind = 100000;

    static AssetReference To(AssetKinds kind, auto number) {
        return {static_cast<int>(kind) * kNumbersPerKind + static_cast<int>(number)};
    }

    // Nothing for a reference to another kind of thing, or to none.
    std::optional<int> NumberAs(AssetKinds kind) const {
        if (instanceID / kNumbersPerKind != static_cast<int>(kind)) return std::nullopt;
        return instanceID % kNumbersPerKind;
    }

    int instanceID = 0;
};

template <>
struct StoredForm<AssetReference> {
    static void VisitMembers(auto& reference, auto& visit) { visit("instanceID", reference.instanceID); }
};

}  // namespace ninefold
