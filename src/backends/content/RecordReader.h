#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backends/content/ContentError.h"
#include "model/Enum.h"

namespace ninefold {

using ContentJson = nlohmann::json;

// Runs the step and adds the place to any mistake that it reports. The place is worded only then.
template <class Place, class Step>
void ReadAt(const Place& place, const Step& step) {
    try {
        step();
    } catch (const ContentError& error) {
        throw ContentError(std::string(place()) + ": " + error.what());
    }
}

// Reports that the value is not what was expected.
void Expect(bool holds, std::string_view expected, const ContentJson& value);

// Like "entry 3 (Rusty Sword)".
std::string EntryLabel(const ContentJson& entry, std::size_t index);

void Decode(const ContentJson& value, bool& out);
void Decode(const ContentJson& value, int& out);
void Decode(const ContentJson& value, float& out);
void Decode(const ContentJson& value, std::string& out);

template <class E>
requires std::is_enum_v<E>
void Decode(const ContentJson& value, E& out) {
    Expect(value.is_string(), "a name", value);
    if (const auto found = EnumFromName<E>(value.get_ref<const std::string&>())) {
        out = *found;
        return;
    }
    throw ContentError(value.dump() + " is not one of " + std::string(EnumListText(E{})));
}

template <class T, class DecodeEntry>
void DecodeList(const ContentJson& value, std::vector<T>& out, const DecodeEntry& decodeEntry) {
    Expect(value.is_array(), "a list", value);
    out.resize(value.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        ReadAt([&] { return EntryLabel(value[i], i); }, [&] { decodeEntry(value[i], out[i]); });
    }
}

template <class T>
void Decode(const ContentJson& value, std::vector<T>& out) {
    DecodeList(value, out, [](const ContentJson& entry, T& element) { Decode(entry, element); });
}

template <class T>
void Decode(const ContentJson& value, std::array<T, 2>& out) {
    Expect(value.is_array() && value.size() == 2, "a pair", value);
    Decode(value[0], out[0]);
    Decode(value[1], out[1]);
}

// Hands the members of one JSON object to the fields of a record. A missing member leaves its field as it is.
class RecordReader {
public:
    explicit RecordReader(const ContentJson& object);

    template <class T>
    void operator()(std::string_view member, T& field) {
        With(member, [&](const ContentJson& value) { Decode(value, field); });
    }

    template <class DecodeValue>
    void With(std::string_view member, const DecodeValue& decode) {
        if (const ContentJson* value = Take(member)) ReadAt([&] { return member; }, [&] { decode(*value); });
    }

    // Reports a member that no field asked for, so that a misspelling cannot pass for a default.
    void Finish() const;

private:
    const ContentJson* Take(std::string_view member);

    const ContentJson& object_;
    std::vector<std::string_view> taken_;
};

// An object such as {"Fire": 50}.
template <class E, class T>
void Decode(const ContentJson& value, EnumArray<E, T>& out) {
    RecordReader read(value);
    for (const E key : EnumValues<E>) read(NameOf(key), out[key]);
    read.Finish();
}

}  // namespace ninefold
