#pragma once

#include <cstdint>
#include <iterator>

namespace ninefold {

// A PCG stream with its own bounded draws: the standard distributions differ between libraries.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // Always draws, and gives `min` when the range is empty.
    int Range(int min, int maxExclusive);
    // Both ends can be drawn.
    float Real(float min, float max);
    int Percent() { return Range(0, 100); }

    // `items` must not be empty.
    template <class Container>
    decltype(auto) Pick(Container&& items) {
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

private:
    std::uint32_t Next();

    std::uint64_t state_ = 0;
};

}  // namespace ninefold
