/*
 * Draws the tappable tile, star row and price tag that panels are built from, and shortens large
 * numbers for narrow places.
 */
#include "screens/Cards.h"

#include "screens/ResourceIcon.h"

namespace ninefold {

Touch DrawCard(Gui& gui, std::string_view name, const Rect& rect, bool golden) {
    const Touch touch = gui.Area(name, rect);
    gui.Panel(rect, touch.held ? PanelStyle::Selected : PanelStyle::Raised, golden ? theme::kGold : Color{});
    return touch;
}

void DrawStars(Gui& gui, Rect row, int earned, int count) {
    for (int star = 0; star < count; ++star) {
        // Each cut takes a square and a gap of 4 off the local copy of the row.
        gui.Sprite(row.CutLeft(row.h, 4), "glyph/round-star", {.tint = star < earned ? theme::kGold : theme::kInk});
    }
}

void DrawPriceTag(Gui& gui, const Rect& rect, ResourceTypes resource, int amount, bool payable, float textSize) {
    gui.IconText(rect, ResourceIcon(resource), std::to_string(amount) + (payable ? "" : "!"),
                 {.size = textSize,
                  .color = payable ? theme::kText : theme::kLossText,
                  .font = Font::Bold,
                  .align = Align::Center});
}

// Divides without rounding up. With `plainBelow` at 10000, 9999 stays as it is, 999999 gives
// "999k" because 9999 is still below the limit, and 1000000 gives "1M".
std::string ShortNumber(int number, int plainBelow) {
    if (number < plainBelow) return std::to_string(number);
    return number / 100 < plainBelow ? std::to_string(number / 1000) + 'k' : std::to_string(number / 1'000'000) + 'M';
}

}  // namespace ninefold
