#pragma once

#include <array>
#include <memory>

#include "model/BuffBase.h"
#include "model/Source.h"
#include "model/UnitStat.h"

namespace ninefold {

class Unit;

// Durations, in turns, of buffs that a rule of their own ends. They count down like any other.
inline constexpr int kLongBuff = 99;
inline constexpr int kLastingBuff = 999;

// The level of the slow that frost spells leave.
inline constexpr int kChillLevel = 3;

// One timed effect on one unit.
struct Buff {
    const BuffBase* Base = nullptr;  // its name, text, icon and visual; never null
    BuffType Type{};
    int Duration = 0;
    int Level = 0;
    int Value = 0;
    int Charges = 0;
    Unit* Caster = nullptr;
    ninefold::Source Source;
    StatModType StatMod = StatModType::Flat;
    std::array<int, 2> ExtraValues{};  // anchor_form's ability power and resists
};

using BuffPtr = std::shared_ptr<Buff>;

// What is asked for when a buff is applied.
struct BuffTerms {
    int level = 0;
    int duration = 0;
    Source source{};
    int value = 0;    // 0 takes the template's value at the level
    int charges = 0;  // 0 takes the template's
    StatModType statMod = StatModType::Flat;
    std::array<int, 2> extraValues{};
};

}  // namespace ninefold
