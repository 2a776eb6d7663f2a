/*
 * Turns a name of any content into something short and printable. PlainName takes one UTF-8
 * character at a time from FirstCharacters and drops those that IsInvisible rejects.
 */
#include "state/services/PlainText.h"

namespace ninefold {
namespace {

constexpr std::size_t kMostNameCharacters = 20;
constexpr std::size_t kMostCharacterBytes = 4;

// Controls, and the marks that hide text, break a line or turn it round. UTF-8 sorts as its characters do.
bool IsInvisible(std::string_view character) {
    constexpr std::pair<std::string_view, std::string_view> kRanges[] = {
        {"", "\x1F"},
        {"\x7F", "\xC2\x9F"},
        {"\xE2\x80\x8B", "\xE2\x80\x8F"},
        {"\xE2\x80\xA8", "\xE2\x80\xAE"},
        {"\xE2\x81\xA0", "\xE2\x81\xAF"},
    };
    for (const auto& [first, last] : kRanges) {
        if (character >= first && character <= last) return true;
    }
    // Stray continuation bytes stick to the character before them, so an overlong piece is broken
    // UTF-8.
    return character.size() > kMostCharacterBytes;
}

}  // namespace

// Counts the bytes that start a character and stops at the one after the last wanted. For "éa" and
// a count of 1 it cuts before the "a", at byte 2.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool continues = (text[at] & 0xc0) == 0x80;
        if (!continues && count-- == 0) return text.substr(0, at);
    }
    return text;
}

std::string PlainName(std::string_view name) {
    std::string plain;
    while (!name.empty()) {
        const std::string_view character = FirstCharacters(name, 1);
        name.remove_prefix(character.size());
        // Spaces are skipped just while nothing has been kept, so a name of spaces alone ends up
        // as "Nameless".
        if (IsInvisible(character) || (plain.empty() && character == " ")) continue;
        plain += character;
    }
    // Cut after the filtering, so dropped characters don't use up the limit.
    return plain.empty() ? "Nameless" : std::string(FirstCharacters(plain, kMostNameCharacters));
}

}  // namespace ninefold
