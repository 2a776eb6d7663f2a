#pragma once

#include <span>

#include "model/Classes.h"
#include "model/Talent.h"

namespace ninefold {

using TreeSkills = EnumArray<TalentTypes, int>;

class Player;

// The hero's skill in each talent tree.
TreeSkills GetTreeSkills(const Player& player);

// Adventurer while no one or two skills stand out.
Classes DeriveClass(const TreeSkills& skills);

// The one or two trees of a class; none for Adventurer.
std::span<const TalentTypes> TreesOf(Classes heroClass);

}  // namespace ninefold
