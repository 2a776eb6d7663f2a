/*
 * Turns JSON values into C++ values and throws ContentError at the first one of the wrong type or
 * out of range. A RecordReader serves one object: Take looks each member up and notes the names it
 * finds, and Finish holds these notes against the object's members, so it has to come after the
 * last read.
 */
#include "backends/content/RecordReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ninefold {
namespace {

// Compares as double, before get could narrow the number: for int, 3000000000 is above 2147483647
// and is refused. The limit applies to the magnitude, so negative numbers end at -2147483647.
template <class Number>
bool Fits(const ContentJson& number) {
    return std::abs(number.get<double>()) <= std::numeric_limits<Number>::max();
}

}  // namespace

void Expect(bool holds, std::string_view expected, const ContentJson& value) {
    if (holds) return;
    const std::string found = value.is_array() ? "a list" : value.is_object() ? "an object" : value.dump();
    throw ContentError("expected " + std::string(expected) + ", found " + found);
}

std::string EntryLabel(const ContentJson& entry, std::size_t index) {
    std::string label = "entry " + std::to_string(index);
    if (const auto name = entry.find("Name"); name != entry.end() && name->is_string()) {
        label += " (" + name->get<std::string>() + ")";
    }
    return label;
}

void Decode(const ContentJson& value, bool& out) {
    Expect(value.is_boolean(), "true or false", value);
    out = value.get<bool>();
}

void Decode(const ContentJson& value, int& out) {
    Expect(value.is_number_integer() && Fits<int>(value), "a whole number", value);
    out = value.get<int>();
}

void Decode(const ContentJson& value, float& out) {
    Expect(value.is_number() && Fits<float>(value), "a number", value);
    out = value.get<float>();
}

void Decode(const ContentJson& value, std::string& out) {
    Expect(value.is_string(), "a text", value);
    out = value.get<std::string>();
}

RecordReader::RecordReader(const ContentJson& object) : object_(object) {
    Expect(object.is_object(), "an object", object);
    taken_.reserve(object.size());
}

void RecordReader::Finish() const {
    // Only names that the object has are noted, so equal counts mean nothing is left over,
    // provided that no member was read twice.
    if (taken_.size() == object_.size()) return;
    for (const auto& member : object_.items()) {
        if (std::ranges::find(taken_, member.key()) == taken_.end()) {
            throw ContentError(member.key() + ": no such field");
        }
    }
}

// Keeps a view of the name, so the caller's text has to outlive the reader.
const ContentJson* RecordReader::Take(std::string_view member) {
    const auto found = object_.find(member);
    if (found == object_.end()) return nullptr;
    taken_.push_back(member);
    return &*found;
}

}  // namespace ninefold
