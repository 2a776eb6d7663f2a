#pragma once

#include <string>
#include <string_view>

namespace ninefold {

// Never cuts a UTF-8 character in two.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// A player's name fit to be shown: one short line, never empty, that holds no markup.
std::string PlainName(std::string_view name);

}  // namespace ninefold
