#include "backends/raster/Filtered.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ninefold {
namespace {

// Positions are in 16.16 fixed point, and the filter weighs neighbours by the top bits of their fractions.
constexpr int kFractionBits = 16;
constexpr std::int64_t kOne = 1 << kFractionBits;
constexpr int kWeightBits = 7;
constexpr std::uint32_t kAlpha = 0xff000000;
constexpr std::uint32_t kRedBlue = 0x00ff00ff;

std::int64_t ToFixed(double value) {
    return std::llround(value * static_cast<double>(kOne));
}

// The four neighbours in proportion, two channels at a time.
std::uint32_t Interpolate(std::uint64_t tl, std::uint64_t tr, std::uint64_t bl, std::uint64_t br, int distx,
                          int disty) {
    distx <<= 8 - kWeightBits;
    disty <<= 8 - kWeightBits;
    const std::uint64_t distxy = static_cast<std::uint64_t>(distx * disty);
    const std::uint64_t distxiy = (static_cast<std::uint64_t>(distx) << 8) - distxy;
    const std::uint64_t distixy = (static_cast<std::uint64_t>(disty) << 8) - distxy;
    const std::uint64_t distixiy =
        256 * 256 - (static_cast<std::uint64_t>(disty) << 8) - (static_cast<std::uint64_t>(distx) << 8) + distxy;
    constexpr std::uint64_t kAlphaBlue = 0xff0000ff;
    std::uint64_t sum = (tl & kAlphaBlue) * distixiy + (tr & kAlphaBlue) * distxiy + (bl & kAlphaBlue) * distixy +
                        (br & kAlphaBlue) * distxy;
    std::uint64_t result = sum & 0x0000ff0000ff0000ULL;
    const auto spread = [](std::uint64_t pixel) { return ((pixel << 16) & 0x000000ff00000000ULL) | (pixel & 0xff00); };
    sum = spread(tl) * distixiy + spread(tr) * distxiy + spread(bl) * distixy + spread(br) * distxy;
    result |= ((sum >> 16) & 0x000000ff00000000ULL) | (sum & 0xff000000ULL);
    return static_cast<std::uint32_t>(result >> 16);
}

// The same from two pairs of neighbours, side by side in memory, with the left one in the low half.
std::uint32_t InterpolatePairs(std::uint64_t top, std::uint64_t bottom, int distx, int disty) {
#if defined(__SSE2__)
    // Down, then across: the weights multiply to the same sums, which are exact in 32 bits.
    constexpr int kWhole = 1 << kWeightBits;
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    const __m128i down = _mm_add_epi16(_mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<short>(kWhole - disty))),
                                       _mm_mullo_epi16(lower, _mm_set1_epi16(static_cast<short>(disty))));
    const __m128i sides = _mm_unpacklo_epi16(down, _mm_srli_si128(down, 8));
    const __m128i across = _mm_madd_epi16(sides, _mm_set1_epi32(distx << 16 | (kWhole - distx)));
    const __m128i channels = _mm_srli_epi32(across, 2 * kWeightBits);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(channels, channels), zero);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
#else
    constexpr std::uint64_t kLow = 0xffffffff;
    return Interpolate(top & kLow, top >> 32, bottom & kLow, bottom >> 32, distx, disty);
#endif
}

// Each channel times `factor` / 255, rounded.
[[maybe_unused]] std::uint32_t Times(std::uint32_t pixel, std::uint32_t factor) {
    const auto half = [&](std::uint32_t channels) {
        const std::uint32_t product = channels * factor + 0x00800080;
        return ((product + ((product >> 8) & kRedBlue)) >> 8) & kRedBlue;
    };
    return half(pixel & kRedBlue) | half((pixel >> 8) & kRedBlue) << 8;
}

// Each channel summed, at most 255.
[[maybe_unused]] std::uint32_t Plus(std::uint32_t a, std::uint32_t b) {
    const auto half = [](std::uint32_t x, std::uint32_t y) {
        std::uint32_t sum = x + y;
        sum |= 0x10000100 - ((sum >> 8) & kRedBlue);
        return sum & kRedBlue;
    };
    return half(a & kRedBlue, b & kRedBlue) | half((a >> 8) & kRedBlue, (b >> 8) & kRedBlue) << 8;
}

// `paint` faded, and over or added to `below`.
std::uint32_t Combine(std::uint32_t below, std::uint32_t paint, std::uint32_t fade, bool additive) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    // Times a factor / 255, rounded, as cairo does.
    const auto times = [&](__m128i channels, __m128i factors) {
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, factors), half);
        return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    };
    __m128i top = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(paint)), zero);
    if (fade < 0xff) top = times(top, _mm_set1_epi16(static_cast<short>(fade)));
    __m128i bottom = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(below)), zero);
    if (!additive) {
        const __m128i alpha = _mm_shufflelo_epi16(top, 0xff);
        bottom = times(bottom, _mm_sub_epi16(_mm_set1_epi16(0xff), alpha));
    }
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(top, bottom), zero)));
#else
    if (fade < 0xff) paint = Times(paint, fade);
    return additive ? Plus(below, paint) : Plus(paint, Times(below, 0xff - (paint >> 24)));
#endif
}

// The columns of one row that the source may reach, widened by a pixel against rounding.
std::pair<int, int> Reach(double u, double du, double v, double dv, int width, int height, int from, int to) {
    double first = from;
    double last = to;
    const auto within = [&](double start, double step, double low, double high) {
        if (std::abs(step) < 1e-9) {
            if (start <= low || start >= high) last = first - 1;
            return;
        }
        double enter = (low - start) / step;
        double leave = (high - start) / step;
        if (enter > leave) std::swap(enter, leave);
        first = std::max(first, std::floor(enter) - 1);
        last = std::min(last, std::ceil(leave) + 1);
    };
    within(u, du, -1, width);
    within(v, dv, -1, height);
    return {static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace

void PaintFiltered(const Pixels& target, const Rect& clip, const Pixels& source, const Transform& map, float alpha,
                   bool additive) {
    // From the target's pixel centres back to the source's, less half a pixel for the filter.
    const double determinant =
        static_cast<double>(map.xAxis.x) * map.yAxis.y - static_cast<double>(map.yAxis.x) * map.xAxis.y;
    if (std::abs(determinant) < 1e-12) return;
    const double ux = map.yAxis.y / determinant;
    const double uy = -map.yAxis.x / determinant;
    const double vx = -map.xAxis.y / determinant;
    const double vy = map.xAxis.x / determinant;
    const double u0 = -(ux * map.origin.x + uy * map.origin.y);
    const double v0 = -(vx * map.origin.x + vy * map.origin.y);

    const int width = source.Width();
    const int height = source.Height();
    const std::uint32_t* pixels = source.Data().data();
    const std::uint32_t fill = cairo_image_surface_get_format(source.Surface()) == CAIRO_FORMAT_RGB24 ? kAlpha : 0;
    const std::uint64_t pairFill = static_cast<std::uint64_t>(fill) << 32 | fill;
    const auto at = [&](int x, int y) -> std::uint64_t {
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(width) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(height)) {
            return 0;
        }
        return pixels[y * width + x] | fill;
    };
    const auto fade = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 65535)) >> 8;
    const std::int64_t stepU = ToFixed(ux);
    const std::int64_t stepV = ToFixed(vx);

    std::uint32_t* const rows = target.Data().data();
    const int stride = target.Width();
    const int left = static_cast<int>(clip.x);
    const int right = static_cast<int>(clip.Right());
    for (int y = static_cast<int>(clip.y); y < static_cast<int>(clip.Bottom()); ++y) {
        const double centre = y + 0.5;
        const double rowU = u0 + uy * centre - 0.5;
        const double rowV = v0 + vy * centre - 0.5;
        // At the centre of column 0.
        const auto [first, last] = Reach(rowU + ux * 0.5, ux, rowV + vx * 0.5, vx, width, height, left, right - 1);
        if (first > last) continue;
        std::int64_t u = ToFixed(rowU + ux * (first + 0.5));
        std::int64_t v = ToFixed(rowV + vx * (first + 0.5));
        std::uint32_t* out = rows + y * stride;
        for (int x = first; x <= last; ++x, u += stepU, v += stepV) {
            const int sx = static_cast<int>(u >> kFractionBits);
            const int sy = static_cast<int>(v >> kFractionBits);
            const int distx = static_cast<int>(u >> (kFractionBits - kWeightBits)) & ((1 << kWeightBits) - 1);
            const int disty = static_cast<int>(v >> (kFractionBits - kWeightBits)) & ((1 << kWeightBits) - 1);
            std::uint32_t paint = 0;
            if (static_cast<unsigned>(sx) < static_cast<unsigned>(width - 1) &&
                static_cast<unsigned>(sy) < static_cast<unsigned>(height - 1)) {
                std::uint64_t top = 0;
                std::uint64_t bottom = 0;
                std::memcpy(&top, pixels + sy * width + sx, sizeof top);
                std::memcpy(&bottom, pixels + (sy + 1) * width + sx, sizeof bottom);
                if ((top | bottom | fill) == 0) continue;
                paint = InterpolatePairs(top | pairFill, bottom | pairFill, distx, disty);
            } else {
                const std::uint64_t tl = at(sx, sy);
                const std::uint64_t tr = at(sx + 1, sy);
                const std::uint64_t bl = at(sx, sy + 1);
                const std::uint64_t br = at(sx + 1, sy + 1);
                if ((tl | tr | bl | br) == 0) continue;
                paint = Interpolate(tl, tr, bl, br, distx, disty);
            }
            out[x] = Combine(out[x], paint, fade, additive);
        }
    }
}

}  // namespace ninefold
