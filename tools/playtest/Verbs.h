#pragma once

#include "playtest/runs/Seeds.h"

namespace CLI {
class App;
}

namespace ninefold {

// Each adds a subcommand that prints one JSON object as its last line, and throws CLI::RuntimeError on a failure.
void AddRunsVerb(CLI::App& app);
void AddMonkeyVerb(CLI::App& app);
void AddScreensVerb(CLI::App& app);

// "--seeds A..B", which every verb that plays takes.
void AddSeedsOption(CLI::App& verb, Seeds& seeds);

}  // namespace ninefold
