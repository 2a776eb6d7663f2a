#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"

namespace ninefold {

struct TextSpan {
    std::string text;
    std::optional<Color> color;  // nothing outside every tag

    bool operator==(const TextSpan&) const = default;
};

// Splits at <color=#RRGGBB> and </color>, which may nest. A malformed tag stays as text.
std::vector<TextSpan> ParseRichText(std::string_view text);

// Text broken into lines at one size.
struct TextLayout {
    struct Run {
        TextSpan span;
        float width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
    };

    static constexpr float kLineSpacing = 1.25f;

    float size = 0;
    std::vector<Line> lines;
    bool brokeWord = false;  // a word was wider than a line

    Vec2 Extent() const;
};

TextLayout WrapText(const Canvas& canvas, const std::vector<TextSpan>& spans, Font font, float size, float width);
// The largest layout up to `size` that fits the box.
TextLayout FitText(const Canvas& canvas, const std::vector<TextSpan>& spans, Font font, float size, Vec2 box);

}  // namespace ninefold
