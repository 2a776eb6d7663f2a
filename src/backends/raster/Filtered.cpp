/*
 * Blends a picture onto another through an affine map, with bilinear filtering done on the
 * processor. `PaintFiltered` inverts the map, walks the target row by row, lets `Reach` cut each
 * row to the columns the source can touch, and steps a fixed-point source position along what is
 * left. For each pixel the four neighbours are mixed, and `Combine` then fades the result and lays
 * it over the target or adds it. With SSE2, rows advance four pixels at a time through
 * `PairChannels` and `CombineLanes`. The vector and plain routes use the same weights and
 * rounding, so a change to one has to be made in the other.
 */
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
// With 7 bits a pair of weights adds up to 128, and 255 * 128 = 32640 still fits a signed 16-bit
// lane, which `PairChannels` relies on. An eighth bit would overflow it.
constexpr int kWeightBits = 7;
constexpr std::uint32_t kAlpha = 0xff000000;
constexpr std::uint32_t kRedBlue = 0x00ff00ff;

// A step's rounding error adds up along a row: at most 1/131072 of a pixel per column, or under
// 0.01 after 1000 columns.
std::int64_t ToFixed(double value) {
    return std::llround(value * static_cast<double>(kOne));
}

// The four neighbours in proportion, two channels at a time.
std::uint32_t Interpolate(std::uint64_t tl, std::uint64_t tr, std::uint64_t bl, std::uint64_t br, int distx,
                          int disty) {
    // The fractions are scaled to 256ths, and the four weights below add up to 65536. For `distx`
    // 64 and `disty` 32 these become 128 and 64, giving 8192 for the bottom right, 24576 for the
    // top right, 8192 for the bottom left and 24576 for the top left.
    distx <<= 8 - kWeightBits;
    disty <<= 8 - kWeightBits;
    const std::uint64_t distxy = static_cast<std::uint64_t>(distx * disty);
    const std::uint64_t distxiy = (static_cast<std::uint64_t>(distx) << 8) - distxy;
    const std::uint64_t distixy = (static_cast<std::uint64_t>(disty) << 8) - distxy;
    const std::uint64_t distixiy =
        256 * 256 - (static_cast<std::uint64_t>(disty) << 8) - (static_cast<std::uint64_t>(distx) << 8) + distxy;
    constexpr std::uint64_t kAlphaBlue = 0xff0000ff;
    // Alpha and blue lie 24 bits apart, and a channel times the weights is at most 255 * 65536,
    // which takes 24 bits. Both sums therefore fit in one 64-bit word without running into each
    // other, and the mask below keeps the top byte of each.
    std::uint64_t sum = (tl & kAlphaBlue) * distixiy + (tr & kAlphaBlue) * distxiy + (bl & kAlphaBlue) * distixy +
                        (br & kAlphaBlue) * distxy;
    std::uint64_t result = sum & 0x0000ff0000ff0000ULL;
    // Red and green are only 8 bits apart, so red is moved up to bit 32 to give green's sum its 24
    // bits. The shift by 16 afterwards brings red back in line with the other three channels for
    // the final shift.
    const auto spread = [](std::uint64_t pixel) { return ((pixel << 16) & 0x000000ff00000000ULL) | (pixel & 0xff00); };
    sum = spread(tl) * distixiy + spread(tr) * distxiy + spread(bl) * distixy + spread(br) * distxy;
    result |= ((sum >> 16) & 0x000000ff00000000ULL) | (sum & 0xff000000ULL);
    return static_cast<std::uint32_t>(result >> 16);
}

#if defined(__SSE2__)
// The four channels of one pixel from two pairs of neighbours, side by side in memory with the left one in the low
// half, as 32-bit lanes: down, then across. The weights multiply to the same sums, which are exact in 32 bits.
// `rows` holds the upper row's weight and the lower's in every 16-bit lane, `sides` the left's and the right's in every
// pair of lanes.
__m128i PairChannels(std::uint64_t top, std::uint64_t bottom, __m128i rows, __m128i sides) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    // The shuffles repeat the upper row's weight, then the lower's, across all eight lanes. Each
    // lane's sum is at most 32640, so it is still positive when the signed multiplication below
    // reads it.
    const __m128i down =
        _mm_add_epi16(_mm_mullo_epi16(upper, _mm_shufflehi_epi16(_mm_shufflelo_epi16(rows, 0), 0)),
                      _mm_mullo_epi16(lower, _mm_shufflehi_epi16(_mm_shufflelo_epi16(rows, 0x55), 0x55)));
    // Interleaving puts each channel of the left pixel beside the same channel of the right, so
    // that one multiply-and-add weighs and sums the two into a 32-bit lane.
    const __m128i across = _mm_madd_epi16(_mm_unpacklo_epi16(down, _mm_srli_si128(down, 8)), sides);
    // Both weights together scale by 128 * 128 = 16384. The shift drops the remainder, just as
    // `Interpolate` does.
    return _mm_srli_epi32(across, 2 * kWeightBits);
}

// The weights of a pixel as `PairChannels` takes them, from the whole of each fraction's top bits in 32-bit lanes.
__m128i RowWeights(__m128i disty) {
    // A fraction of 32 gives 96 in the low half of the lane and 32 in the high half: the nearer
    // side first, then the farther one.
    return _mm_or_si128(_mm_sub_epi32(_mm_set1_epi32(1 << kWeightBits), disty), _mm_slli_epi32(disty, 16));
}

__m128i PairChannels(std::uint64_t top, std::uint64_t bottom, int distx, int disty) {
    return PairChannels(top, bottom, RowWeights(_mm_set1_epi32(disty)), RowWeights(_mm_set1_epi32(distx)));
}

// Times a factor / 255 in each 16-bit lane, rounded, as cairo does.
__m128i TimesLanes(__m128i channels, __m128i factors) {
    // Stands in for a division by 255. For 200 * 128 the product with its rounding is 25728;
    // adding its own top byte, 100, gives 25828, and the last shift leaves 100. The largest case,
    // 255 * 255, reaches 65407 and so stays within an unsigned 16-bit lane.
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

// Two pixels' `paint`, in 16-bit lanes, faded, and over or added to `below`'s.
__m128i CombineLanes(__m128i below, __m128i paint, __m128i fade, bool faded, bool additive) {
    // Fading comes first, because the alpha taken below must be the faded one: it decides how much
    // of `below` shows through.
    if (faded) paint = TimesLanes(paint, fade);
    if (!additive) {
        // Lane 3 of each half is that pixel's alpha, copied here over its four channels.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(paint, 0xff), 0xff);
        below = TimesLanes(below, _mm_sub_epi16(_mm_set1_epi16(0xff), alpha));
    }
    // When adding, a lane may reach 510. The callers pack with unsigned saturation, which caps it
    // at 255.
    return _mm_add_epi16(paint, below);
}
#endif

// The same packed into a pixel.
std::uint32_t InterpolatePairs(std::uint64_t top, std::uint64_t bottom, int distx, int disty) {
#if defined(__SSE2__)
    const __m128i channels = PairChannels(top, bottom, distx, disty);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(channels, channels), _mm_setzero_si128());
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
#else
    constexpr std::uint64_t kLow = 0xffffffff;
    return Interpolate(top & kLow, top >> 32, bottom & kLow, bottom >> 32, distx, disty);
#endif
}

// Each channel times `factor` / 255, rounded.
[[maybe_unused]] std::uint32_t Times(std::uint32_t pixel, std::uint32_t factor) {
    // Two channels with a free byte above each are multiplied at once, by the same rounding as in
    // `TimesLanes`.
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
        // Caps without a branch. For 200 + 100 = 300 the carry bit is 1, and 0x100 - 1 = 0xff sets
        // every bit of the channel. Without a carry, 0x100 sets just a bit that the mask removes.
        sum |= 0x10000100 - ((sum >> 8) & kRedBlue);
        return sum & kRedBlue;
    };
    return half(a & kRedBlue, b & kRedBlue) | half((a >> 8) & kRedBlue, (b >> 8) & kRedBlue) << 8;
}

// `paint` faded, and over or added to `below`.
std::uint32_t Combine(std::uint32_t below, std::uint32_t paint, std::uint32_t fade, bool additive) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(paint)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(below)), zero);
    // A fade of 255 would leave the paint as it is, so that multiplication is skipped.
    const __m128i sum = CombineLanes(bottom, top, _mm_set1_epi16(static_cast<short>(fade)), fade < 0xff, additive);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
#else
    if (fade < 0xff) paint = Times(paint, fade);
    return additive ? Plus(below, paint) : Plus(paint, Times(below, 0xff - (paint >> 24)));
#endif
}

// The columns of one row that the source may reach, widened by a pixel against rounding.
std::pair<int, int> Reach(double u, double du, double v, double dv, int width, int height, int from, int to) {
    // Both ends are inclusive, and `first` > `last` means that the row has nothing to paint.
    double first = from;
    double last = to;
    const auto within = [&](double start, double step, double low, double high) {
        // A coordinate that hardly changes along the row cannot be divided by its step, so the row
        // is either ruled out or left uncut by this axis. Later calls can only raise `first` and
        // lower `last`, so an emptied range stays empty.
        if (std::abs(step) < 1e-9) {
            if (start <= low || start >= high) last = first - 1;
            return;
        }
        double enter = (low - start) / step;
        double leave = (high - start) / step;
        // A negative step, as in a mirrored or turned picture, meets the high bound first.
        if (enter > leave) std::swap(enter, leave);
        first = std::max(first, std::floor(enter) - 1);
        last = std::min(last, std::ceil(leave) + 1);
    };
    // A position between -1 and 0 still has column 0 as its right neighbour, and one between
    // `width` - 1 and `width` has the last column as its left. With a start of -5, a step of 0.5
    // and a width of 10, the row enters at column 8 and leaves at 30, so 7 to 31 are kept.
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
    // Such a map flattens the picture to a line or a point; it has no inverse, and nothing is
    // painted.
    if (std::abs(determinant) < 1e-12) return;
    // The inverse of the map: `ux` and `vx` are how far the source position moves per target
    // column, `uy` and `vy` per target row. A map that doubles the size has a determinant of 4 and
    // a `ux` of 0.5.
    const double ux = map.yAxis.y / determinant;
    const double uy = -map.yAxis.x / determinant;
    const double vx = -map.xAxis.y / determinant;
    const double vy = map.xAxis.x / determinant;
    const double u0 = -(ux * map.origin.x + uy * map.origin.y);
    const double v0 = -(vx * map.origin.x + vy * map.origin.y);

    const int width = source.Width();
    const int height = source.Height();
    const std::uint32_t* pixels = source.Data().data();
    // The top byte of an RGB24 pixel is unused and may hold anything, so full alpha is forced into
    // what is read.
    const std::uint32_t fill = cairo_image_surface_get_format(source.Surface()) == CAIRO_FORMAT_RGB24 ? kAlpha : 0;
    const std::uint64_t pairFill = static_cast<std::uint64_t>(fill) << 32 | fill;
    const auto at = [&](int x, int y) -> std::uint64_t {
        // A negative coordinate becomes a huge unsigned one, so a single comparison covers both
        // ends. Outside the source the result is 0 without `fill`, which lets the border of an
        // opaque picture soften too.
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(width) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(height)) {
            return 0;
        }
        return pixels[y * width + x] | fill;
    };
    // Passing through 16 bits turns 1 into 255 and 0.5 into 32768 >> 8 = 128.
    const auto fade = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 65535)) >> 8;
    const std::int64_t stepU = ToFixed(ux);
    const std::int64_t stepV = ToFixed(vx);

    // One pixel, from anywhere in or around the source.
    const auto paintOne = [&](std::uint32_t* out, int x, std::int64_t u, std::int64_t v) {
        // The shift rounds down for negative positions as well, and the masked bits match it:
        // -0.25 becomes column -1 with a weight of 96 out of 128, three quarters of the way to
        // column 0.
        const int sx = static_cast<int>(u >> kFractionBits);
        const int sy = static_cast<int>(v >> kFractionBits);
        const int distx = static_cast<int>(u >> (kFractionBits - kWeightBits)) & ((1 << kWeightBits) - 1);
        const int disty = static_cast<int>(v >> (kFractionBits - kWeightBits)) & ((1 << kWeightBits) - 1);
        std::uint32_t paint = 0;
        // All four neighbours exist only up to the last column and row but one. A source one pixel
        // wide or high always takes the slower branch.
        if (static_cast<unsigned>(sx) < static_cast<unsigned>(width - 1) &&
            static_cast<unsigned>(sy) < static_cast<unsigned>(height - 1)) {
            std::uint64_t top = 0;
            std::uint64_t bottom = 0;
            // One copy reads a pixel and its right neighbour, and on a little-endian machine the
            // left one lands in the low half.
            std::memcpy(&top, pixels + sy * width + sx, sizeof top);
            std::memcpy(&bottom, pixels + (sy + 1) * width + sx, sizeof bottom);
            // Fully transparent paint changes nothing, whether laid over or added.
            if ((top | bottom | fill) == 0) return;
            paint = InterpolatePairs(top | pairFill, bottom | pairFill, distx, disty);
        } else {
            const std::uint64_t tl = at(sx, sy);
            const std::uint64_t tr = at(sx + 1, sy);
            const std::uint64_t bl = at(sx, sy + 1);
            const std::uint64_t br = at(sx + 1, sy + 1);
            if ((tl | tr | bl | br) == 0) return;
            paint = Interpolate(tl, tr, bl, br, distx, disty);
        }
        out[x] = Combine(out[x], paint, fade, additive);
    };

#if defined(__SSE2__)
    // Positions in 32-bit lanes, for sources and steps small enough that they cannot overflow there, which rows take
    // as 16-bit numbers times the width.
    const bool batched =
        width < (1 << 14) && height < (1 << 14) && std::abs(stepU) < (kOne << 7) && std::abs(stepV) < (kOne << 7);
    constexpr int kWeightShift = kFractionBits - kWeightBits;
    // The bounds are exclusive: a lane passes when -1 < sx < `width` - 1, which is the test
    // `paintOne` makes.
    const __m128i none = _mm_set1_epi32(-1);
    const __m128i lastX = _mm_set1_epi32(width - 1);
    const __m128i lastY = _mm_set1_epi32(height - 1);
    const __m128i widths = _mm_set1_epi32(width);
    const __m128i mask = _mm_set1_epi32((1 << kWeightBits) - 1);
    const __m128i fades = _mm_set1_epi16(static_cast<short>(fade));
    const bool faded = fade < 0xff;
#endif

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
        // Each row starts afresh from doubles, so rounding errors do not carry over from one row
        // to the next.
        std::int64_t u = ToFixed(rowU + ux * (first + 0.5));
        std::int64_t v = ToFixed(rowV + vx * (first + 0.5));
        std::uint32_t* out = rows + y * stride;
        int x = first;
#if defined(__SSE2__)
        // Four at a time while all four pairs of rows lie inside the source, as most do.
        if (batched) {
            const auto steps = [](std::int64_t start, std::int64_t step) {
                const auto lane = [&](int i) { return static_cast<int>(start + i * step); };
                return _mm_setr_epi32(lane(0), lane(1), lane(2), lane(3));
            };
            __m128i us = steps(u, stepU);
            __m128i vs = steps(v, stepV);
            const __m128i fourU = _mm_set1_epi32(static_cast<int>(4 * stepU));
            const __m128i fourV = _mm_set1_epi32(static_cast<int>(4 * stepV));
            // Stopping while `x` + 3 <= `last` keeps the four-pixel load and store inside the
            // row's range. `u` and `v` advance beside the lanes, since `paintOne` and the loop
            // after this one go on from them.
            for (; x + 3 <= last;
                 x += 4, u += 4 * stepU, v += 4 * stepV, us = _mm_add_epi32(us, fourU), vs = _mm_add_epi32(vs, fourV)) {
                const __m128i sx = _mm_srai_epi32(us, kFractionBits);
                const __m128i sy = _mm_srai_epi32(vs, kFractionBits);
                const __m128i inside =
                    _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(sx, none), _mm_cmpgt_epi32(lastX, sx)),
                                  _mm_and_si128(_mm_cmpgt_epi32(sy, none), _mm_cmpgt_epi32(lastY, sy)));
                // If even one of the four touches the border, all of them go one by one through
                // `paintOne`, which checks each neighbour.
                if (_mm_movemask_epi8(inside) != 0xffff) {
                    for (int i = 0; i < 4; ++i) paintOne(out, x + i, u + i * stepU, v + i * stepV);
                    continue;
                }
                alignas(16) int at[4];
                // Here `sy` and the width are non-negative and below 1 << 14, so the upper half of
                // each lane is zero and the 16-bit multiply-and-add yields the plain product `sy`
                // * `width`.
                _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_add_epi32(sx, _mm_madd_epi16(sy, widths)));
                std::uint64_t top[4];
                std::uint64_t bottom[4];
                for (int i = 0; i < 4; ++i) {
                    std::memcpy(&top[i], pixels + at[i], sizeof top[i]);
                    std::memcpy(&bottom[i], pixels + at[i] + width, sizeof bottom[i]);
                }
                if ((top[0] | top[1] | top[2] | top[3] | bottom[0] | bottom[1] | bottom[2] | bottom[3] | fill) == 0)
                    continue;
                const __m128i rowWeights = RowWeights(_mm_and_si128(_mm_srli_epi32(vs, kWeightShift), mask));
                const __m128i sideWeights = RowWeights(_mm_and_si128(_mm_srli_epi32(us, kWeightShift), mask));
                const auto channels = [&](int i, __m128i rows, __m128i sides) {
                    return PairChannels(top[i] | pairFill, bottom[i] | pairFill, rows, sides);
                };
                // Pixels 0 and 1 must share a register, and 2 and 3 the other, to line up with the
                // low and high halves of `below`.
                const __m128i firstPair = _mm_packs_epi32(
                    channels(0, _mm_shuffle_epi32(rowWeights, 0), _mm_shuffle_epi32(sideWeights, 0)),
                    channels(1, _mm_shuffle_epi32(rowWeights, 0x55), _mm_shuffle_epi32(sideWeights, 0x55)));
                const __m128i lastPair = _mm_packs_epi32(
                    channels(2, _mm_shuffle_epi32(rowWeights, 0xaa), _mm_shuffle_epi32(sideWeights, 0xaa)),
                    channels(3, _mm_shuffle_epi32(rowWeights, 0xff), _mm_shuffle_epi32(sideWeights, 0xff)));
                const __m128i zero = _mm_setzero_si128();
                const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
                const __m128i firstTwo =
                    CombineLanes(_mm_unpacklo_epi8(below, zero), firstPair, fades, faded, additive);
                const __m128i lastTwo = CombineLanes(_mm_unpackhi_epi8(below, zero), lastPair, fades, faded, additive);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(firstTwo, lastTwo));
            }
        }
#endif
        // Takes the last three or fewer columns, or the whole row when it was not batched.
        for (; x <= last; ++x, u += stepU, v += stepV) paintOne(out, x, u, v);
    }
}

}  // namespace ninefold
