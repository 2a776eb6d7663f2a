/*
 * Holds colours either packed in one number or split into channels with opacity. An Rgb turns into
 * an opaque Color implicitly, while a raw number needs an explicit conversion. Fading and mixing
 * return changed copies and share one interpolation.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace ninefold {

// 0xRRGGBB, as the rules write it into rich text.
enum class Rgb : std::uint32_t {};

// A colour to draw with. The default is no colour at all.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t rgb) : r(rgb >> 16 & 0xff), g(rgb >> 8 & 0xff), b(rgb & 0xff), a(0xff) {}
    constexpr Color(Rgb rgb) : Color(static_cast<std::uint32_t>(rgb)) {}

    bool operator==(const Color&) const = default;
    constexpr bool Visible() const { return a > 0; }
    constexpr bool Opaque() const { return a == 0xff; }
    constexpr float Opacity() const { return static_cast<float>(a) / 0xff; }
    // Even the default, invisible colour becomes opaque black here.
    constexpr Color Solid() const { return Color(r << 16 | g << 8 | b); }

    // Scales the present opacity, so fades multiply: 200 faded by 0.5 gives 100, and faded again
    // gives 50.
    constexpr Color Faded(float opacity) const {
        Color faded = *this;
        faded.a = Between(0, a, opacity);
        return faded;
    }
    // Keeps this colour's opacity.
    constexpr Color Mixed(Color other, float share) const {
        Color mixed = *this;
        mixed.r = Between(r, other.r, share);
        mixed.g = Between(g, other.g, share);
        mixed.b = Between(b, other.b, share);
        return mixed;
    }
    constexpr Color Darker(float share) const { return Mixed(Color(0x0b0811), share); }
    constexpr Color Lighter(float share) const { return Mixed(Color(0xffffff), share); }

private:
    // The clamp keeps the result between both ends, so it fits a byte. The cast truncates: halfway
    // from 100 to 255 is 177.5, stored as 177.
    static constexpr std::uint8_t Between(float from, float to, float share) {
        return static_cast<std::uint8_t>(from + (to - from) * std::clamp(share, 0.0f, 1.0f));
    }
};

inline constexpr Color kWhite{0xffffff};

}  // namespace ninefold
