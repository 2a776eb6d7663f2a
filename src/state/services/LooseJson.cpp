/*
 * Reads values out of JSON of unknown shape by giving null, empty or nullopt where something
 * doesn't fit. Lookups can therefore be chained without a check after each step.
 */
#include "state/services/LooseJson.h"

#include <charconv>

namespace ninefold::loose {

Json Parse(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

const Json& Member(const Json& value, const std::string& name) {
    // Static, so the returned reference outlives the call. Looking up a key in a value that isn't
    // an object also ends here.
    static const Json kNothing;
    const auto member = value.find(name);
    return member == value.end() ? kNothing : *member;
}

std::vector<const Json*> Elements(const Json& value, std::size_t most) {
    std::vector<const Json*> elements;
    for (std::size_t at = 0; at < std::min(most, value.size()); ++at) {
        // A map with the keys "0" and "2" has size 2, so it yields the element at "0" and then a
        // null for "1".
        elements.push_back(value.is_array() ? &value[at] : &Member(value, std::to_string(at)));
    }
    return elements;
}

std::string_view Text(const Json& value) {
    return value.is_string() ? value.get_ref<const std::string&>() : std::string_view{};
}

std::optional<std::int64_t> Number(const Json& value, std::int64_t most) {
    // Going through text lets an integer too large for 64 signed bits fail in from_chars instead
    // of wrapping. "12" is accepted, "12x" stops early and is refused.
    const std::string text = value.is_number_integer() ? value.dump() : std::string(Text(value));
    const char* const end = text.data() + text.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || number < 0 || number > most) return std::nullopt;
    return number;
}

}  // namespace ninefold::loose
