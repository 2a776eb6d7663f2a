/*
 * Holds a range of seeds that includes both ends, so 3..10 counts 10 - 3 + 1 = 8 seeds.
 */
#pragma once

#include <optional>
#include <string_view>

namespace ninefold {

struct Seeds {
    // From "A..B".
    static std::optional<Seeds> Parse(std::string_view text);

    std::size_t Count() const { return static_cast<std::size_t>(last - first) + 1; }

    int first = 0;
    int last = 0;
};

}  // namespace ninefold
