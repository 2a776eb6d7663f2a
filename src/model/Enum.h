/*
 * Gives enumerations names, counts and checked conversions by parsing the text of their own
 * declaration at compile time. The macro keeps the list as a string, the parser turns it into name
 * and number pairs, and the lookups search those pairs in order. EnumArray instead uses the raw
 * number as its index, without a search.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Declares an enumeration and derives its names from the same list. An entry may be "Name" or "Name = 3".
#define NINEFOLD_ENUM(Name, ...)                    \
    enum class Name { __VA_ARGS__ };                \
    constexpr std::string_view EnumListText(Name) { \
        return #__VA_ARGS__;                        \
    }                                               \
    static_assert(true)

namespace ninefold {

namespace detail {

struct EnumEntry {
    std::string_view name;
    int value = 0;
};

template <class E>
constexpr auto ParseEnumList() {
    // The argument only selects the overload, which is found through the enumeration's own
    // namespace, so the macro must be used at namespace scope.
    constexpr std::string_view kList = EnumListText(E{});
    // One entry more than there are commas, so a list must not end with a comma.
    std::array<EnumEntry, std::count(kList.begin(), kList.end(), ',') + 1> entries{};
    std::size_t at = 0;
    int next = 0;
    for (EnumEntry& entry : entries) {
        while (kList[at] == ' ') ++at;
        const std::size_t start = at;
        while (at < kList.size() && kList[at] != ',' && kList[at] != ' ' && kList[at] != '=') ++at;
        entry.name = kList.substr(start, at - start);
        // Reads digits only, so an explicit value must be a plain decimal number. For "Slow = 1"
        // the equals sign resets the count to 0 and the digit makes it 1; the entry after it would
        // default to 2.
        for (; at < kList.size() && kList[at] != ','; ++at) {
            if (kList[at] == '=') next = 0;
            if (kList[at] >= '0' && kList[at] <= '9') next = next * 10 + (kList[at] - '0');
        }
        entry.value = next++;
        ++at;
    }
    return entries;
}

template <class E>
inline constexpr auto kEnumEntries = ParseEnumList<E>();

}  // namespace detail

template <class E>
inline constexpr std::size_t EnumCount = detail::kEnumEntries<E>.size();

template <class E>
inline constexpr auto EnumValues = [] {
    std::array<E, EnumCount<E>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(detail::kEnumEntries<E>[i].value);
    return values;
}();

// The number, not the place in the list: WeaponSpeed::Fast gives 3 although its place is 2.
template <class E>
constexpr std::size_t IndexOf(E value) {
    return static_cast<std::size_t>(value);
}

// Empty for a number that the list does not hold.
template <class E>
constexpr std::string_view NameOf(E value) {
    for (const auto& entry : detail::kEnumEntries<E>) {
        if (entry.value == static_cast<int>(value)) return entry.name;
    }
    return {};
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : detail::kEnumEntries<E>) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

// For numbers that come from a file or another player.
template <class E>
constexpr std::optional<E> EnumFromNumber(long long number) {
    for (const auto& entry : detail::kEnumEntries<E>) {
        // The comparison is made in long long, so a huge number cannot wrap round into a valid
        // one.
        if (entry.value == number) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

// One T for each value of an enumeration that counts up from 0.
template <class E, class T>
struct EnumArray : std::array<T, EnumCount<E>> {
    // Hides the array's own operator, so a plain integer is not accepted as a key. There is no
    // bounds check.
    constexpr T& operator[](E key) { return this->data()[IndexOf(key)]; }
    constexpr const T& operator[](E key) const { return this->data()[IndexOf(key)]; }
};

}  // namespace ninefold
