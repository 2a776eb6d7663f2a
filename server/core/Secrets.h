#pragma once

#include <string>
#include <string_view>

namespace ninefold {

inline constexpr std::size_t kLeastSecretBytes = 32;
inline constexpr std::size_t kMostSecretBytes = 256;

// 256 random bits, as 64 hexadecimal digits.
std::string NewSecret();

// For random secrets only: it is too quick for passwords.
std::string HashOfSecret(std::string_view secret);

}  // namespace ninefold
