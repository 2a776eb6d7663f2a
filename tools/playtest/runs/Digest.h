#pragma once

#include <cstdint>
#include <string_view>

namespace ninefold {

// FNV-1a, which is the same in every build.
class Digest {
public:
    void Add(std::uint64_t number) { value_ = (value_ ^ number) * 0x100000001b3U; }
    void Add(std::string_view bytes) {
        for (const unsigned char byte : bytes) Add(byte);
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325U;
};

}  // namespace ninefold
