/*
 * Parses colour tags into spans and breaks the spans into lines that fit a box. WrapText feeds
 * characters to a LineFiller, which gathers them into words, words into a line and lines into a
 * layout at one size. FitText repeats this at smaller sizes until the result is acceptable or the
 * text is tiny. Colours travel with the characters, so a change of colour is not a place to break.
 */
#include "gui/RichText.h"

#include <charconv>

#include "gui/Theme.h"

namespace ninefold {
namespace {

constexpr std::string_view kOpenTag = "<color=#";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::size_t kDigits = 6;
constexpr std::size_t kOpenTagLength = kOpenTag.size() + kDigits + 1;
constexpr float kTiniestText = 12;
constexpr float kShrinkStep = 2;
// Tolerance for rounding, so that a box cut to a measured size still holds the same text.
constexpr float kSlack = 0.5f;

std::optional<Color> OpeningTag(std::string_view text) {
    // The length is checked before the last character is read, and this also guarantees that six
    // characters are there for from_chars.
    if (!text.starts_with(kOpenTag) || text.size() < kOpenTagLength || text[kOpenTagLength - 1] != '>') return {};
    const char* digits = text.data() + kOpenTag.size();
    std::uint32_t rgb = 0;
    // Stopping early means a character that is not a hex digit: "12345g" ends after five, and the
    // tag is refused.
    if (std::from_chars(digits, digits + kDigits, rgb, 16).ptr != digits + kDigits) return {};
    return Color(rgb);
}

void Append(std::vector<TextSpan>& spans, std::string_view text, std::optional<Color> color) {
    // Neighbours of one colour merge, which rebuilds words from single bytes and rejoins text
    // split at a stray '<'.
    if (spans.empty() || spans.back().color != color) spans.push_back({"", color});
    spans.back().text += text;
}

std::size_t FirstCharacterLength(std::string_view text) {
    // Starts at 1 so that PutBroken moves on even at a stray continuation byte; the loop then
    // takes in the rest of a UTF-8 character.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
    return length;
}

// Fills lines word by word. A word may change colour part of the way through.
class LineFiller {
public:
    LineFiller(const Canvas& canvas, Font font, float size, float width)
        : canvas_(canvas), font_(font), width_(width + kSlack), layout_{.size = size} {}

    void Add(char character, std::optional<Color> color) {
        if (character != ' ' && character != '\n') return Append(word_, {&character, 1}, color);
        PlaceWord();
        if (character == '\n') return EndLine();
        // Spaces wait here until a word follows, so those at the end of a line are not counted in
        // its width.
        spaces_ += ' ';
    }

    TextLayout Finish() {
        PlaceWord();
        EndLine();
        // Moves the layout out, so a filler serves for one text.
        return std::move(layout_);
    }

private:
    float Width(std::string_view text) const { return canvas_.TextWidth(text, font_) * layout_.size; }

    void Put(std::string_view text, std::optional<Color> color) {
        Append(line_, text, color);
        lineWidth_ += Width(text);
    }

    void PlaceWord() {
        if (word_.empty()) return;
        float wordWidth = 0;
        for (const TextSpan& piece : word_) wordWidth += Width(piece.text);
        // With a width of 100, a line at 70, a space of 5 and a word of 30 come to 105, so the
        // word moves down. EndLine also clears the waiting spaces, so the new line does not begin
        // with them. An empty line is not ended, which would leave a blank one.
        if (!line_.empty() && lineWidth_ + Width(spaces_) + wordWidth > width_) EndLine();
        if (!spaces_.empty()) Put(spaces_, word_.front().color);
        for (const TextSpan& piece : word_) wordWidth > width_ ? PutBroken(piece) : Put(piece.text, piece.color);
        word_.clear();
        spaces_.clear();
    }

    void PutBroken(const TextSpan& piece) {
        layout_.brokeWord = true;
        for (std::string_view rest = piece.text; !rest.empty();) {
            const std::string_view character = rest.substr(0, FirstCharacterLength(rest));
            // A character wider than the whole line is still placed once the line is empty, so the
            // loop ends.
            if (!line_.empty() && lineWidth_ + Width(character) > width_) EndLine();
            Put(character, piece.color);
            rest.remove_prefix(character.size());
        }
    }

    void EndLine() {
        // Adds a line even when nothing is waiting: a newline on its own makes a blank line, and
        // empty text still gets one.
        TextLayout::Line& line = layout_.lines.emplace_back();
        for (TextSpan& span : line_) {
            // Measured again for each merged run, because Painter::Text advances its pen by these
            // widths. This must come before the span is moved away.
            const float width = Width(span.text);
            line.runs.push_back({std::move(span), width});
            line.width += width;
        }
        line_.clear();
        lineWidth_ = 0;
        spaces_.clear();
    }

    const Canvas& canvas_;
    Font font_;
    float width_;
    TextLayout layout_;
    std::vector<TextSpan> line_;
    float lineWidth_ = 0;
    std::vector<TextSpan> word_;
    std::string spaces_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    std::vector<TextSpan> spans;
    // A stack of open colours. The bottom entry stands for no colour and is not popped, so an
    // unmatched closing tag falls through and stays as text.
    std::vector<std::optional<Color>> colors(1);
    while (!text.empty()) {
        if (const auto color = OpeningTag(text)) {
            colors.push_back(color);
            text.remove_prefix(kOpenTagLength);
        } else if (colors.size() > 1 && text.starts_with(kCloseTag)) {
            colors.pop_back();
            text.remove_prefix(kCloseTag.size());
        } else {
            // Searching from 1 takes at least one character, so a '<' that opens no valid tag
            // cannot stall the loop. "a<b" is read as "a" and "<b".
            const std::string_view words = text.substr(0, text.find('<', 1));
            Append(spans, words, colors.back());
            text.remove_prefix(words.size());
        }
    }
    return spans;
}

Vec2 TextLayout::Extent() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    // The last line counts without the gap below it: three lines at size 20 take 20 * 3.5 = 70.
    return {width, size * (1 + kLineSpacing * (static_cast<float>(lines.size()) - 1))};
}

TextLayout WrapText(const Canvas& canvas, const std::vector<TextSpan>& spans, Font font, float size, float width) {
    LineFiller filler(canvas, font, size, width);
    for (const TextSpan& span : spans) {
        for (const char character : span.text) filler.Add(character, span.color);
    }
    return filler.Finish();
}

TextLayout FitText(const Canvas& canvas, const std::vector<TextSpan>& spans, Font font, float size, Vec2 box) {
    for (;;) {
        TextLayout layout = WrapText(canvas, spans, font, size, box.x);
        const bool fits = layout.Extent().y <= box.y + kSlack;
        // A broken word is reason to try a smaller size even if the text fits, but not at or below
        // kSmallText.
        const bool canKeepWordsWhole = layout.brokeWord && size > theme::kSmallText;
        // The last attempt is returned whether it fits or not, so the caller must look at the
        // layout's size or extent.
        if ((fits && !canKeepWordsWhole) || size <= kTiniestText) return layout;
        // Steps stop at exactly kSmallText before going lower, so the smallest readable size gets
        // its own try.
        size = size > theme::kSmallText ? std::max(size - kShrinkStep, theme::kSmallText) : size - kShrinkStep;
    }
}

}  // namespace ninefold
