/*
 * Lays a title and a wrapped text beside a square picture, which the caller draws in the rectangle
 * that comes back; CaptionedHeight tells beforehand how much room this takes.
 */
#include "screens/Captioned.h"

#include <algorithm>

namespace ninefold {
namespace {

constexpr float kPictureGap = 24;
constexpr float kTitleHeight = 54;

}  // namespace

// Give it the width, picture size and caption that DrawCaptioned will get, or the text wraps
// differently there.
float CaptionedHeight(Gui& gui, float width, float pictureSize, const Caption& caption) {
    const Vec2 text = gui.Measure(caption.text, {.size = caption.textSize}, width - pictureSize - kPictureGap);
    return std::max(pictureSize, kTitleHeight + text.y);
}

Rect DrawCaptioned(Gui& gui, Rect rect, float pictureSize, const Caption& caption) {
    const Rect picture = rect.CutLeft(pictureSize, kPictureGap).Square();
    const TextStyle body{.size = caption.textSize, .top = true};
    // Centres title and text as one block, capped at the height of the rectangle.
    rect = rect.Centered(rect.w, std::min(rect.h, kTitleHeight + gui.Measure(caption.text, body, rect.w).y));
    gui.Text(rect.CutTop(kTitleHeight), caption.title, {.size = 42, .color = caption.titleColor, .font = Font::Title});
    gui.Text(rect, caption.text, body);
    return picture;
}

}  // namespace ninefold
