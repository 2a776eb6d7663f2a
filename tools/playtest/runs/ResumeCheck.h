#pragma once

#include <string>

namespace ninefold {

class RunScene;

// Names the first thing that a run lost by being saved and resumed; empty for none.
// What "run.dat" does not hold is left out: talents' charges, the gaps between talismans, the count of rooms cleared.
std::string FindResumeDifference(const RunScene& saved, const RunScene& resumed);

}  // namespace ninefold
