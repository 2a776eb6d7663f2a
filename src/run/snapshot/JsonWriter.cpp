/*
 * Appends plain values to the end of the one growing text, while the templates in the header add
 * names, brackets and commas. Those templates decide on a comma by the last character, so no value
 * here may end in an opening brace or bracket.
 */
#include "run/snapshot/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace ninefold {
namespace {

// Gives the shortest digits that read back as the same number, whatever the locale. 32 characters
// are enough for an int or a float.
void AppendNumber(std::string& text, auto number) {
    std::array<char, 32> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    text.append(digits.data(), end - digits.data());
}

// Taken as unsigned, so that the bytes of a UTF-8 letter, 128 and above, do not turn negative and
// pass for control characters.
bool NeedsEscape(unsigned char letter) {
    return letter < ' ' || letter == '"' || letter == '\\';
}

void AppendEscaped(std::string& text, char letter) {
    constexpr std::string_view kHex = "0123456789abcdef";
    text += '\\';
    if (letter == '\n') {
        text += 'n';
    } else if (letter >= ' ') {
        text += letter;
    } else {
        text += {'u', '0', '0', kHex[letter / 16], kHex[letter % 16]};
    }
}

}  // namespace

void JsonWriter::Value(bool value) {
    text_ += value ? std::string_view("true") : std::string_view("false");
}

void JsonWriter::Value(int value) {
    AppendNumber(text_, value);
}

void JsonWriter::Value(float value) {
    // JSON has no infinity and no NaN, and one of them would make the whole run unreadable.
    if (std::isnan(value)) value = 0;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    const std::size_t start = text_.size();
    AppendNumber(text_, value);
    // Keeps a whole float recognisable as one: 3 is written as 3.0, while 1e+20 stays. The search
    // begins at this number, or a dot earlier in the text would count.
    if (text_.find_first_of(".e", start) == std::string::npos) text_ += ".0";
}

void JsonWriter::Value(const std::string& value) {
    text_ += '"';
    for (std::string_view rest = value; !rest.empty();) {
        const std::size_t plain = std::ranges::find_if(rest, NeedsEscape) - rest.begin();
        text_ += rest.substr(0, plain);
        if (plain == rest.size()) break;
        AppendEscaped(text_, rest[plain]);
        rest.remove_prefix(plain + 1);
    }
    text_ += '"';
}

}  // namespace ninefold
