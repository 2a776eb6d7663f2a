/*
 * Parses tagged text into coloured spans, wraps them into lines and shrinks the font to fit a box,
 * comparing the results with values worked out by hand from the widths a memory canvas reports.
 */
#include "gui/RichText.h"

#include <gmock/gmock.h>

#include "platform/MemoryCanvas.h"

namespace ninefold {
namespace {

using testing::ElementsAre;

// At size 20 a byte is 10 wide.
std::vector<std::string> Wrapped(std::string_view text, float width) {
    std::vector<std::string> lines;
    for (const auto& line : WrapText(MemoryCanvas(), ParseRichText(text), Font::Body, 20, width).lines) {
        lines.emplace_back();
        for (const auto& run : line.runs) lines.back() += run.span.text;
    }
    return lines;
}

TEST(RichText, ColoursNest) {
    const Color red(0xff0000), green(0x00ff00);
    EXPECT_THAT(
        ParseRichText("a<color=#FF0000>b<color=#00ff00>c</color>d</color>e"),
        ElementsAre(TextSpan{"a"}, TextSpan{"b", red}, TextSpan{"c", green}, TextSpan{"d", red}, TextSpan{"e"}));
}

TEST(RichText, AMalformedTagIsText) {
    for (const char* text :
         {"<color=#12345>x</color>", "<color=#GG0000>x", "<color=#-12345>", "<color=#123456", "1 < 2<"}) {
        EXPECT_THAT(ParseRichText(text), ElementsAre(TextSpan{text}));
    }
}

TEST(RichText, WrapsAtSpacesAndNeverInsideACharacter) {
    EXPECT_THAT(Wrapped("one two three\n\nfour", 70), ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(Wrapped("for <color=#FF0000>12</color>%!", 70), ElementsAre("for", "12%!"));
    // Each é takes two bytes and so 20 of width: two fill 40, while a break after the fifth byte,
    // which would still fit in 50, would split the third.
    EXPECT_THAT(Wrapped("ééé", 50), ElementsAre("éé", "é"));
}

TEST(RichText, ShrinksOnlyAsFarAsItMust) {
    const auto size = [](Vec2 box) { return FitText(MemoryCanvas(), {{"abcd efghi"}}, Font::Body, 40, box).size; };
    EXPECT_EQ(size({200, 40}), 40);
    EXPECT_EQ(size({160, 90}), 40);
    // A height of 40 leaves one line, and its ten bytes fit 160 at size 32, where each is 16 wide.
    EXPECT_EQ(size({160, 40}), 32);
    EXPECT_EQ(size({80, 500}), 32);
}

}  // namespace
}  // namespace ninefold
