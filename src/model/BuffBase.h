/*
 * Names the buff types and holds the template record that describes one of them, with its texts,
 * values, look and charges. The catalogue keeps these records in a plain vector, so each carries
 * its own Type.
 */
#pragma once

#include <string>
#include <vector>

#include "model/Effects.h"

namespace ninefold {

// Drinking a potion can apply seven of these: STR, DEX, INT, armor and the fire, ice and poison
// resists.
NINEFOLD_ENUM(BuffType, STR, DEX, INT, damage, armor, hunters_mark, stun, critical_hit, dodge, extra_turn, bleed, slow,
              burn, ability_power, thorns, drain_life, curse_of_agony, poison, stealth, reduce_damage, challenge,
              reduce_armor, fire_resist, ice_resist, poison_resist, healing_beam, potion_enrage, debuff_resist, combo,
              fire_trap, mana_burn, celestial_shield, freezing_trap, incapacitating_trap, curse_of_shadow,
              curse_of_elements, lifesteal, increased_morale, skin_burn, crit_damage, mana_regen, health,
              final_showdown, spirit_of_the_forest, adrenaline_rush, unstable_affliction, anchor_form, shadowform,
              time_manipulation, fire_damage, vulnerability, holy_resist, shadow_resist, fatigue, exhaust,
              cooldown_reduction);

// The template of one buff type.
struct BuffBase {
    std::string Name;
    std::string Description;  // "<i>" stands for the value
    // The default is a real type, so a record whose Type was never set passes for a strength buff.
    BuffType Type = BuffType::STR;
    std::vector<int> ValuePerLevel;
    bool Negative = false;
    std::string Icon;
    Motes Visual = Motes::none;
    bool WithCharges = false;
    int Charges = 0;
    bool Permanent = false;  // no cleanse removes it
};

}  // namespace ninefold
