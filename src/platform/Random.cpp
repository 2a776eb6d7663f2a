/*
 * Turns a seed into a repeatable sequence of 32-bit draws and scales them to ranges. The same seed
 * and the same calls in the same order give the same results.
 */
#include "platform/Random.h"

#include <algorithm>
#include <bit>

namespace ninefold {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005U;
constexpr std::uint64_t kIncrement = 109;
// The largest value that Next() >> 8 can leave, so the fraction reaches exactly 1.
constexpr std::uint32_t kLargestFraction = (1U << 24) - 1;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    state_ = kIncrement + seed;
    Next();
}

int Random::Range(int min, int maxExclusive) {
    // Subtracted in 64 bits, as the distance between two ints can overflow an int.
    const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{maxExclusive} - min, 0));
    // Scaling takes exactly one draw; its bias is below size / 2^32.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * size) >> 32));
}

float Random::Real(float min, float max) {
    const double fraction = static_cast<double>(Next() >> 8) / kLargestFraction;
    return static_cast<float>(min + (double{max} - min) * fraction);
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    // The top five bits of the old state choose the rotation, 0 to 31.
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

}  // namespace ninefold
