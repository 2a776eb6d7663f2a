#pragma once

#include <span>
#include <vector>

#include "model/Enum.h"
#include "model/Source.h"

namespace ninefold {

// Modifiers apply in the order of these numbers.
NINEFOLD_ENUM(StatModType, Flat = 100, PercentAdd = 200, PercentMult = 300);

struct StatModifier {
    float Value = 0;  // percentages are fractions: 0.2 is +20 %
    StatModType Type = StatModType::Flat;
    ninefold::Source Source;
};

// A base value and its modifiers: (base + flats) x (1 + sum of percent-adds) x each (1 + percent-mult).
class UnitStat {
public:
    UnitStat() = default;
    explicit UnitStat(float baseValue) : baseValue_(baseValue), value_(baseValue) {}

    float Value() const { return value_; }
    float BaseValue() const { return baseValue_; }
    std::span<const StatModifier> StatModifiers() const { return modifiers_; }

    void SetBaseValue(float baseValue);
    void UpdateBaseValue(float addValue) { SetBaseValue(baseValue_ + addValue); }
    void AddModifier(StatModifier modifier);
    bool RemoveAllModifiersFromSource(const Source& source);

private:
    float CalculateFinalValue() const;

    float baseValue_ = 0;
    float value_ = 0;  // reads far outnumber changes, so every change works it out at once
    std::vector<StatModifier> modifiers_;
};

}  // namespace ninefold
