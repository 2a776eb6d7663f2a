#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/Enum.h"

// Reading JSON that a stranger wrote. Nothing here throws, whatever the value is.
namespace ninefold::loose {

using Json = nlohmann::json;

// Not an object when the text is not JSON.
Json Parse(std::string_view text);

// Null when there is none.
const Json& Member(const Json& value, const std::string& name);

// The first elements of a list, or of a map with the keys "0", "1", ...
std::vector<const Json*> Elements(const Json& value, std::size_t most);

// Empty for anything but a text.
std::string_view Text(const Json& value);

// A whole number from 0 to `most`, also when it is written as a text.
std::optional<std::int64_t> Number(const Json& value, std::int64_t most = INT64_MAX);

template <class E>
std::optional<E> Enumerator(const Json& value) {
    const auto number = Number(value);
    return number ? EnumFromNumber<E>(*number) : std::nullopt;
}

// The element of a catalogue list that the value numbers, or null.
template <class List>
const typename List::value_type* At(const List& list, const Json& value) {
    const auto index = Number(value, std::ssize(list) - 1);
    return index ? list.data() + *index : nullptr;
}

}  // namespace ninefold::loose
