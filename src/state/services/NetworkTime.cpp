/*
 * Finds a date and a time in a text by matching digit shapes, then checks that the numbers form a
 * real moment before building a DateTime.
 */
#include "state/services/NetworkTime.h"

#include <algorithm>
#include <string>

namespace ninefold {
namespace {

// A "0" in the shape stands for any digit.
bool FitsShape(char letter, char shape) {
    return shape == '0' ? letter >= '0' && letter <= '9' : letter == shape;
}

// Empty when nothing matches, since the search then returns an empty range at the end of the text.
std::string_view FirstMatch(std::string_view text, std::string_view shape) {
    const auto match = std::ranges::search(text, shape, FitsShape);
    return {match.begin(), match.end()};
}

int Digits(std::string_view text, std::size_t at, std::size_t count) {
    return std::stoi(std::string(text.substr(at, count)));
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    constexpr std::string_view kDateShape = "0000-00-00";
    // Cutting the text to ten characters first forces the date to stand at the very start; the
    // time may stand anywhere.
    const std::string_view dateText = FirstMatch(text.substr(0, kDateShape.size()), kDateShape);
    const std::string_view timeText = FirstMatch(text, "00:00");
    if (dateText.empty() || timeText.empty()) return std::nullopt;

    // The shapes guarantee digits at these positions, so the conversions can't fail. Impossible
    // dates such as 02-30 are caught by ok() below.
    const year_month_day date = year(Digits(dateText, 0, 4)) / Digits(dateText, 5, 2) / Digits(dateText, 8, 2);
    const hours hour(Digits(timeText, 0, 2));
    const minutes minute(Digits(timeText, 3, 2));
    if (!date.ok() || date.year() < 1y || hour >= 24h || minute >= 60min) return std::nullopt;
    return DateTime::At(date, hour + minute);
}

}  // namespace ninefold
