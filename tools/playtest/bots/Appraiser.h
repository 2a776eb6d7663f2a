#pragma once

#include <optional>

#include "model/Equipment.h"

namespace ninefold {

class RunScene;

// Judges gear as a player would, by a rough sum of the damage dealt and the damage that can be taken.
// A gain of 0.1 makes the hero about a tenth stronger. What is worn now does not sway the judgement of a set, so
// a bot that only takes gains cannot go round in circles.
class Appraiser {
public:
    struct Placement {
        EquipmentSlots slot{};
        float gain = 0;
    };

    Appraiser(const RunScene& scene, WeaponTypes favourite);

    // Where a piece of equipment is best worn, and the worn item that a scroll helps most.
    // The gain is not above 0 when it is no use.
    Placement Place(const Item& item) const;
    Placement PlaceEnchantment(Enchantment enchantment) const;
    Placement PlaceUpgrade() const;
    // What the hero would gain with `item` in place of the slot's.
    float Gain(EquipmentSlots slot, const Item& item) const;

private:
    using Gear = EnumArray<EquipmentSlots, const Item*>;

    float Power(const Gear& gear) const;
    bool FitsOffhand(const Item& weapon) const;
    Placement BestChange(auto change) const;

    const RunScene& scene_;
    WeaponTypes favourite_;
    Gear worn_{};
    float power_ = 0;
};

}  // namespace ninefold
