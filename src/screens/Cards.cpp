#include "screens/Cards.h"

namespace ninefold {

Touch DrawCard(Gui& gui, std::string_view name, const Rect& rect, bool golden) {
    const Touch touch = gui.Area(name, rect);
    gui.Panel(rect, touch.held ? PanelStyle::Selected : PanelStyle::Raised, golden ? theme::kGold : Color{});
    return touch;
}

void DrawStars(Gui& gui, Rect row, int earned, int count) {
    for (int star = 0; star < count; ++star) {
        gui.Sprite(row.CutLeft(row.h, 4), "glyph/round-star", {.tint = star < earned ? theme::kGold : theme::kInk});
    }
}

}  // namespace ninefold
