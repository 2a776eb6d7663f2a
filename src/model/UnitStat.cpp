/*
 * Keeps a stat's modifiers sorted by type and its cached value current: each change to the base or
 * the list recalculates it.
 */
#include "model/UnitStat.h"

#include <algorithm>

namespace ninefold {

void UnitStat::SetBaseValue(float baseValue) {
    baseValue_ = baseValue;
    value_ = CalculateFinalValue();
}

void UnitStat::AddModifier(StatModifier modifier) {
    // Inserts behind modifiers of equal type, which keeps the list sorted as CalculateFinalValue
    // needs.
    const auto place = std::ranges::upper_bound(modifiers_, modifier.Type, {}, &StatModifier::Type);
    modifiers_.insert(place, std::move(modifier));
    value_ = CalculateFinalValue();
}

// Default sources equal one another, so passing one removes every untagged modifier.
bool UnitStat::RemoveAllModifiersFromSource(const Source& source) {
    if (std::erase_if(modifiers_, [&](const StatModifier& modifier) { return modifier.Source == source; }) == 0)
        return false;
    value_ = CalculateFinalValue();
    return true;
}

// One pass over the sorted list. Base 10 with flat 5, percent-adds 0.2 and 0.3 and a percent-mult
// of 0.1 gives 15 x 1.5 x 1.1 = 24.75.
float UnitStat::CalculateFinalValue() const {
    float value = baseValue_;
    auto next = modifiers_.begin();
    const auto nextIs = [&](StatModType type) { return next != modifiers_.end() && next->Type == type; };

    for (; nextIs(StatModType::Flat); ++next) value += next->Value;
    float sum = 0;
    for (; nextIs(StatModType::PercentAdd); ++next) sum += next->Value;
    value *= 1 + sum;
    for (; nextIs(StatModType::PercentMult); ++next) value *= 1 + next->Value;
    return value;
}

}  // namespace ninefold
