#pragma once

#include "model/Enum.h"

namespace ninefold {

// The hero's eleven progress tracks.
NINEFOLD_ENUM(SkillType, Level, Strength, Dexterity, Intellect, Swords, Bows, EleMagic, HolyMagic, DarkMagic, Polearms,
              Daggers);

// The numbers are stored in saved runs and leaderboard entries.
NINEFOLD_ENUM(Classes, Adventurer, Warrior, Ranger, Battle_Mage, Guardian, Assassin, Templar, Death_Knight, Archer,
              Spellhunter, Warden, Mage, Soulbow, Conjurer, Warlock, Scout, Shadow_caster, Shadowmancer, Rogue,
              Juggernaut, warlord, Shadow_guardian, Spellbinder, Priest, Paladin, Protector, Acolyte, Disciple, Shaman);

}  // namespace ninefold
