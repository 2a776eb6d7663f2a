/*
 * Turns an enchantment's type and level into the number it grants. The numbers sit in a table with
 * a row for each type and a column for each level from 0 to 10, built at compile time, so a lookup
 * is just a clamp and two index steps.
 */
#include "model/Enchantment.h"

#include <algorithm>
#include <initializer_list>

namespace ninefold {
namespace {

using Row = std::array<float, kMaxEnchantmentLevel + 1>;

constexpr auto kStatLevels = [] {
    using enum EnchantmentTypes;
    EnumArray<EnchantmentTypes, Row> table{};
    // A row with fewer than eleven numbers is padded with zeros, so an empty one grants 0 at every
    // level.
    const auto set = [&table](std::initializer_list<EnchantmentTypes> types, const Row& row) {
        for (const EnchantmentTypes type : types) table[type] = row;
    };
    // The default value is the level itself. This must come before the calls below, since it would
    // overwrite their rows.
    table.fill({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    set({health}, {0, 16, 32, 48, 64, 80, 96, 112, 128, 160, 200});
    set({mana}, {0, 12, 24, 36, 48, 60, 72, 84, 96, 120, 200});
    set({ability_power, mana_regen, health_per_kill}, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20});
    set({lifesteal}, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5});
    set({fire_damage, shadow_damage, ice_damage, holy_damage, poison_damage, piercing_damage},
        {0, 10, 15, 24, 36, 52, 75, 90, 130, 180, 250});
    set({blaze}, {0, 10, 15, 22, 33, 47, 70, 105, 150, 225, 350});
    set({critical_damage, poison_resist, fire_resist, ice_resist, cooldown_reduction, mana_cost_reduction,
         shadow_resist, holy_resist},
        {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50});
    set({war_glaive}, {2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5});
    set({fireball}, {0, 20, 30, 45, 60, 90, 120, 180, 200, 300, 450});
    set({healing, slow, ice_shard, windtalker, elite_damage, strength_pct, dexterity_pct, intellect_pct},
        {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    set({earthroot, primal}, {});
    set({drain_life}, {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3});
    set({thorns, holy_damage_pct}, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200});
    set({mana_per_kill}, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30});
    return table;
}();

}  // namespace

// Upgrades can push a level past the table: level 8 health raised by 4 reads column 10 and gives
// 200.
float StatLevel(EnchantmentTypes type, int level) {
    return kStatLevels[type][std::clamp(level, 0, kMaxEnchantmentLevel)];
}

}  // namespace ninefold
