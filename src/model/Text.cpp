/*
 * Builds the strings for rich text and number display.
 */
#include "model/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace ninefold {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string WithBlanks(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '_', ' ');
    return result;
}

std::string Decimal(float value) {
    // Negative zero also equals 0, so it prints as "0" and not "-0".
    return fmt::format("{:.7g}", value == 0 ? 0.0f : value);
}

std::string ColorText(Rgb color) {
    // Padded to six digits: 0x00ff00 gives "#00FF00".
    return fmt::format("#{:06X}", static_cast<std::uint32_t>(color));
}

std::string Colored(Rgb color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", ColorText(color), text);
}

}  // namespace ninefold
