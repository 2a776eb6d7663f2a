#pragma once

#include <string>
#include <string_view>

#include "model/Enum.h"
#include "platform/Color.h"

namespace ninefold {

std::string Replaced(std::string text, std::string_view from, std::string_view to);

// Every "_" as a blank.
std::string WithBlanks(std::string_view text);

template <class E>
std::string ShownName(E value) {
    return WithBlanks(NameOf(value));
}

// 5, 0.5, 52: at most seven significant digits, and never a decimal comma.
std::string Decimal(float value);

// "#FF8000"
std::string ColorText(Rgb color);

std::string Colored(Rgb color, std::string_view text);

}  // namespace ninefold
