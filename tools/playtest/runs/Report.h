#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>

#include "playtest/runs/Batch.h"

namespace ninefold {

// One line for each run that stalled or broke an invariant, with the seed that repeats it.
std::vector<std::string> Failures(std::span<const Career> careers);

nlohmann::ordered_json Summary(std::span<const Career> careers, double seconds);
// How soon careers find something to buy, and how soon they have bought it all.
nlohmann::ordered_json TownReport(std::span<const Career> careers);
// Wins by weapon, fights by level, deaths by enemy, materials, and the content that never turned up.
nlohmann::ordered_json BalanceReport(std::span<const Career> careers, const Catalogue& catalogue);

}  // namespace ninefold
