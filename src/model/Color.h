#pragma once

#include <cstdint>

namespace ninefold {

// 0xRRGGBB, as the rules write it into rich text.
enum class Rgb : std::uint32_t {};

}  // namespace ninefold
