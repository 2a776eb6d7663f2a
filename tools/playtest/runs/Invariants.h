#pragma once

#include <string_view>

namespace ninefold {

class RunScene;

// What has to hold after every action. Each gives what is wrong, or nothing.

// Health, mana and currencies are in range, each item is in one place, and one turn runs.
std::string_view FindViolation(const RunScene& scene);
// The scene waits for a player who has no way to go on.
std::string_view FindDeadEnd(const RunScene& scene);

}  // namespace ninefold
