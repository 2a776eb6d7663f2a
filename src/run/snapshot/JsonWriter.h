#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "run/snapshot/StoredForm.h"

namespace ninefold {

// Writes a record as a compact JSON object. The run is saved after every room, so this appends straight to one
// text and builds no tree.
class JsonWriter {
public:
    template <class Record>
    static std::string Write(const Record& record) {
        JsonWriter writer;
        writer.Value(record);
        return std::move(writer.text_);
    }

    template <class T>
    void operator()(std::string_view name, const T& value) {
        text_ += text_.back() == '{' ? std::string_view("\"") : std::string_view(",\"");
        text_ += name;
        text_ += "\":";
        Value(value);
    }

private:
    void Value(bool value);
    void Value(int value);
    void Value(float value);
    void Value(const std::string& value);

    template <class T>
    void Value(const std::vector<T>& values) {
        text_ += '[';
        for (const T& value : values) {
            if (text_.back() != '[') text_ += ',';
            Value(value);
        }
        text_ += ']';
    }

    template <class T>
    void Value(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Value(static_cast<int>(value));
        } else {
            text_ += '{';
            StoredForm<T>::VisitMembers(value, *this);
            text_ += '}';
        }
    }

    std::string text_;
};

}  // namespace ninefold
