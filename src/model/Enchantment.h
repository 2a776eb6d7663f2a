#pragma once

#include <array>

#include "model/Enum.h"

namespace ninefold {

NINEFOLD_ENUM(EnchantmentTypes, Strength, Dexterity, Intellect, Critical_Chance, health, mana, ability_power, lifesteal,
              mana_regen, fire_damage, blaze, shadow_damage, critical_damage, bone_carver, war_glaive, fireball,
              healing, earthroot, doomblade, cataclysm, slow, torment, hearthstring, devastation, starlight,
              armor_penetration, poison_resist, fire_resist, ice_resist, ice_shard, drain_life, windtalker,
              elite_damage, ice_damage, holy_damage, poison_damage, piercing_damage, thorns, health_per_kill,
              mana_per_kill, soulbane, abandoned_hope, cooldown_reduction, mana_cost_reduction, assassins_blade,
              abyss_repeater, harvester, shattered_soul, shadow_resist, burn_when_damaged, heal_when_attacking,
              messenger_of_dawn, ring_of_thorns, holy_resist, vorlin, thorn_of_blood, curseeater, cube_of_secrets,
              pyromancer, deathtouch, holy_damage_pct, primal, first_beings, strength_pct, dexterity_pct,
              intellect_pct);

// The types that random rolls and scrolls draw from, in the order of the draw.
inline constexpr std::array kNormalEnchantmentTypes = [] {
    using enum EnchantmentTypes;
    return std::array{Strength, Dexterity,     Intellect,       Critical_Chance, health,
                      mana,     ability_power, lifesteal,       mana_regen,      critical_damage,
                      healing,  thorns,        health_per_kill, mana_per_kill};
}();

inline constexpr int kMaxEnchantmentLevel = 10;

// The type's table value; the level is brought into 0..10.
float StatLevel(EnchantmentTypes type, int level);

struct Enchantment {
    int Level = 0;
    EnchantmentTypes Type = EnchantmentTypes::Strength;

    // At its own level. Item::StatBonus also counts the item's upgrades.
    float TableValue() const { return StatLevel(Type, Level); }

    bool operator==(const Enchantment&) const = default;
};

}  // namespace ninefold
