#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "model/Catalogue.h"
#include "model/Classes.h"
#include "model/Equipment.h"

namespace ninefold {

// The hero that a leaderboard entry shows to other players. In one that was read, anything may be missing.
struct ScoreData {
    std::optional<Classes> playerClass;
    Equipment items;
    const Companion* companion = nullptr;
    int braceletLevel = 0;
    const Hat* hat = nullptr;
    std::vector<const TalentBase*> activeTalents;
    std::vector<const TalentBase*> passiveTalents;
};

nlohmann::ordered_json WriteScoreData(const ScoreData& hero);

// Trusts nothing: whatever does not fit the catalogue is left out.
ScoreData ReadScoreData(const nlohmann::json& data, const Catalogue& catalogue);

}  // namespace ninefold
