/*
 * Fills a record from a JSON text. The text is parsed into a tree, and for each object the
 * StoredForm of the matching type calls the reader back with a name and a reference to each
 * member. Nested records and lists go through the same Value functions, so the checks hold at
 * every depth.
 */
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/Enum.h"
#include "run/snapshot/StoredForm.h"

namespace ninefold {

// Reads what JsonWriter wrote, trusting none of it. A member that is absent, of the wrong kind or outside its
// enumeration keeps its default; numbers and lists are bounded.
class JsonReader {
public:
    static constexpr double kLargestNumber = 1e9;
    static constexpr std::size_t kLongestList = 32;

    // Nothing unless the text is a JSON object.
    template <class Record>
    static std::optional<Record> Read(const std::string& text) {
        // The last argument turns a parse error into a discarded value instead of an exception,
        // and a discarded value is not an object.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object()) return std::nullopt;
        Record record{};
        Value(json, record);
        return record;
    }

    template <class T>
    void operator()(std::string_view name, T& value) const {
        if (const auto member = object_.find(name); member != object_.end()) Value(*member, value);
    }

private:
    explicit JsonReader(const nlohmann::json& object) : object_(object) {}

    template <class T>
    static void Value(const nlohmann::json& json, std::vector<T>& values) {
        if (!json.is_array()) return;
        // A list of 40 is cut to its first 32. An element of the wrong kind keeps its place with a
        // default value, so later ones do not shift.
        values.resize(std::min(json.size(), kLongestList));
        for (std::size_t i = 0; i < values.size(); ++i) Value(json[i], values[i]);
    }

    template <class T>
    static void Value(const nlohmann::json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (json.is_boolean()) value = json.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_string()) value = json.get<std::string>();
        } else if constexpr (std::is_arithmetic_v<T>) {
            // The clamp must come before the cast, because converting a double that an int cannot
            // hold is undefined. 5e12 becomes 1e9, which fits.
            if (json.is_number())
                value = static_cast<T>(std::clamp(json.get<double>(), -kLargestNumber, kLargestNumber));
        } else if constexpr (std::is_enum_v<T>) {
            // Only whole numbers count: 3.0 leaves the member unchanged, as does a number without
            // an enumerator.
            if (json.is_number_integer()) value = EnumFromNumber<T>(json.get<long long>()).value_or(value);
        } else if (json.is_object()) {
            const JsonReader reader(json);
            StoredForm<T>::VisitMembers(value, reader);
        }
    }

    const nlohmann::json& object_;
};

}  // namespace ninefold
