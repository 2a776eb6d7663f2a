#pragma once

#include <array>

#include "model/Classes.h"
#include "model/Talent.h"
#include "progression/RunContext.h"

namespace ninefold {

inline constexpr int kOfferPositions = 5;

// What a level-up offers. A position may be empty, but position 0 only when all are.
using TalentOffer = std::array<const Talent*, kOfferPositions>;

// Three talents of the hero's strongest tree and two of the next. Other trees make up for one that runs short.
TalentOffer SelectNumberOfTalents(const RunContext& run, int heroLevel);

// Ultimates of the class's trees, made up for in the same way.
TalentOffer SelectUltimateTalent(const RunContext& run, Classes heroClass);

}  // namespace ninefold
