#pragma once

#include <optional>
#include <string_view>

#include "state/DateTime.h"

namespace ninefold {

// The date that the text begins with, at its first hours and minutes: "2026-12-26T08:30-05:00". The zone is ignored.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace ninefold
