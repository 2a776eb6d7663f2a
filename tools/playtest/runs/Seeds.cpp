/*
 * Reads a range of seeds such as "3..10" and gives nothing for text that is not two whole numbers
 * from zero up, the first no greater than the last.
 */
#include "playtest/runs/Seeds.h"

#include <charconv>

namespace ninefold {
namespace {

bool Read(std::string_view text, int& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 and fails
    // just the second test.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::optional<Seeds> Seeds::Parse(std::string_view text) {
    const std::size_t dots = text.find("..");
    Seeds seeds;
    if (dots == std::string_view::npos || !Read(text.substr(0, dots), seeds.first) ||
        !Read(text.substr(dots + 2), seeds.last) || seeds.first < 0 || seeds.first > seeds.last)
        return std::nullopt;
    return seeds;
}

}  // namespace ninefold
