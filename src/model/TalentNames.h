#pragma once

#include "model/Enum.h"

namespace ninefold {

// The numbers are stored in saved runs and leaderboard entries.
NINEFOLD_ENUM(TalentNames, heavy_strike, vampiric_touch, weapon_mastery, whirlwind, massacre, fortunate_swing,
              victory_strike, execute, quick_death, armor_specialist, berserker, combat_master, shield_up,
              increased_morale, prepared_for_battle, thorns, hunters_mark, double_arrow, tracking, steady_shot,
              stun_shot, jump_away, survival_skills, extra_shot, firm_grip, nature_knowledge, rapid_fire,
              shooting_gloves, sharp_arrows, smoke_bomb, fireball, wild_magic, frostbolt, expansive_mind, blaze,
              ice_barrier, chain_reaction, blizzard, inbue_with_fire, time_manipulation, spark, master_of_magic,
              mana_addict, drain_life, life_tap, curse_of_agony, forbidden_knowledge, shadow_bolt, shadow_cloak,
              dark_revenge, feast_on_corpses, exploding_corpses, shadow_wrath, sudden_curse, dark_resource, quick_stab,
              deadly_poison, throwing_knife, agility, stealth, preparation, weak_points, dagger_mastery, perception,
              dust_bomb, backstab, focused_swing, fortitude, wound_oils, demoralizing_shout, furious_swipe, challenge,
              enrage, overpower, fast_metabolism, armor_knowledge, heal, celestial_skin, wrath_of_heavens, holy_armor,
              healing_beam, smite, cleanse, righteousness, holy_path, critical_heal, dual_wielding, kill_shot,
              elemental_storm, combo_master, curse_master, soulkeeper, battle_master, brutality, years_of_training,
              dark_arrow, fire_trap, blow_from_shadows, finishers, pyroblast, critical_mind, hardened_in_battle,
              weapon_knowledge, shadowburn, quick_curse, dual_daggers, sunburn, celestial_shield, holy_weapon,
              martyrdom, slam, ignore_pain, freezing_trap, incapacitating_trap, beast_instincts, potion_of_weakness,
              freezing_potion, frost_orb, shatter, thermal_shock, antivenom, focus, curse_of_shadow, curse_of_elements,
              multiple_strikes, elemental_cloak, extra_knives, elemental_protection, hellfire, potion_of_lifesteal,
              ancient_intellect, death_ray, shadow_embrace, poison_arrow, ancient_rituals, furious_stabbing, ambush,
              channeling_fire, firelord, fight_against_darkness, heavenly_body, step_into_the_void, damaged_vessel,
              fire_spear, deep_breath, shield_knowledge, bigger_spikes, final_showdown, spirit_of_the_forest,
              adrenaline_rush, archon_form, unstable_affliction, shadowform, merciless_strike, enhanced_freezing,
              magic_barrier, holy_wrath, divine_flash, absorb_soul, hungry_bolt, searching_for_prey, multishot,
              smart_hunting, patience, last_breath, cleave, drinking_problem, potion_mastery, shadow_strike, plotting);

}  // namespace ninefold
