#pragma once

#include <string>
#include <string_view>

namespace ninefold {

// Never cuts a UTF-8 character in two.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// A player's name as one short line, never empty. It may look like rich text, so it is drawn plain.
std::string PlainName(std::string_view name);

}  // namespace ninefold
