#pragma once

#include <string>

#include "model/Talent.h"
#include "progression/RunContext.h"

namespace ninefold {

// Talents in words, as rich text.

// With the numbers that a cast would really use, and what ability power and element add to them.
std::string DescribeActiveTalent(const Talent& talent, const RunContext& run);
std::string DescribePassiveTalent(const Talent& talent, const RunContext& run);
// "Needs a bow" and the like while the worn weapon cannot cast it, else nothing.
std::string WeaponNeed(const Talent& talent, const RunContext& run);
// With the plain numbers of a rank index.
std::string DescribeAtRank(const TalentBase& talent, int rank);

// The rank index that choosing the talent at a level-up leads to, and the talent at that rank.
int OfferedRank(const Talent& talent);
std::string SelectedTalentName(const Talent& talent);
std::string SelectedTalentDesc(const Talent& talent);

}  // namespace ninefold
