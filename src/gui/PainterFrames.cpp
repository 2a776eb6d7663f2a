/*
 * Builds framed pieces of the interface by layering plain boxes, polygons and sprites. The draw
 * list runs back to front, so the order of calls in each method decides what covers what. Panels
 * and tiles both start from Plate, while the cooldown shade is a polygon fanned out from the
 * centre.
 */
#include <array>

#include "gui/Painter.h"

namespace ninefold {
namespace {

using namespace theme;

constexpr float kInkWidth = 4;
constexpr float kLargeTile = 80;

// In the order of PanelStyle.
constexpr std::array<BoxStyle, 4> kPanels{{
    {.fill = Color(0x251e31), .fillEnd = kPanel, .radius = kRadius, .edge = kBrass},
    {.fill = kWell, .radius = kRadius, .edge = kRim},
    {.fill = Color(0x332a43), .fillEnd = Color(0x262032), .radius = kRadius, .edge = Color(0x4d4161)},
    {.fill = kSelected, .fillEnd = kRaised, .radius = kRadius, .edge = kGold},
}};

// Where a clock's hand meets the edge of a rectangle.
Vec2 HandTip(const Rect& rect, float turns) {
    // Turns run clockwise from the top: 0 points up and 0.25 points right.
    const Vec2 hand = Vec2::Polar(turns * 360 - 90, 1);
    // Brings the longer component to one half, the edge of a unit square, before the rectangle's
    // sides stretch it. So 0.125 turns gives (0.5, -0.5), the top right corner, whatever the
    // proportions; Cooldown's corner list depends on this.
    const float reach = 0.5f / std::max(std::abs(hand.x), std::abs(hand.y));
    return rect.Center() + Vec2{hand.x * rect.w, hand.y * rect.h} * reach;
}

}  // namespace

void Painter::Plate(const Rect& rect, BoxStyle style) {
    const float radius = style.radius;
    // The inner box sits 3 further in, so a radius smaller by 3 keeps both corners concentric.
    style.radius -= kInkWidth - 1;
    Box(rect, {.radius = radius, .edge = kInk, .edgeWidth = kInkWidth + 1});
    Box(rect.Inset(kInkWidth - 1), style);
}

void Painter::Panel(const Rect& rect, PanelStyle style, Color edge) {
    // A copy, so that the edge can be replaced. A value outside the table makes at() throw.
    BoxStyle box = kPanels.at(static_cast<std::size_t>(style));
    if (edge.Visible()) box.edge = edge;
    Plate(rect, box);
}

void Painter::Divider(const Rect& rect) {
    Fill(rect.Centered(rect.w, 2), kBrass);
    const Vec2 middle = rect.Center();
    const auto diamond = [&](float size, Color color) {
        Polygon({middle + Vec2{-size * 1.6f, 0}, middle + Vec2{0, -size}, middle + Vec2{size * 1.6f, 0},
                 middle + Vec2{0, size}},
                color);
    };
    // The larger ink diamond goes first and shows as a border around the smaller one.
    diamond(11, kInk);
    diamond(7, kExperience);
}

void Painter::Tile(const Rect& rect, std::string_view glyph, const TileStyle& style) {
    const Color color = style.dimmed ? style.color.Mixed(kRim, 0.75f) : style.color;
    const float side = std::min(rect.w, rect.h);
    const Color edge = style.edge.Visible() ? style.edge : style.flat ? color : kRim;
    Plate(rect, {.fill = kWell, .radius = std::min(kRadius, side / 4), .edge = edge});
    // Flat tiles end here, with the glyph in the tile's own colour; style.tint has no effect on
    // them.
    if (style.flat) return Sprite(rect.Inset(side * 0.17f), glyph, {.tint = color});

    const Rect ground = rect.Inset(side < kLargeTile ? 6 : 11);
    Box(ground, {.fill = color.Darker(0.12f), .fillEnd = color.Darker(0.68f), .radius = side / 16, .radial = true});
    const Rect face = ground.Inset(side * 0.07f);
    Sprite(face.Moved({2, 4}), glyph, {.tint = kInk, .alpha = 0.55f});
    const Color pale = style.dimmed ? Color(0x8d8499) : Color(0xfff6e0);
    // An explicit tint wins even on a dimmed tile.
    Sprite(face, glyph, {.tint = style.tint.Visible() ? style.tint : pale});
}

void Painter::Cooldown(const Rect& rect, float remaining) {
    if (remaining <= 0) return;
    const float elapsed = 1 - std::min(remaining, 1.0f);
    std::vector<Vec2> outline{rect.Center(), HandTip(rect, elapsed)};
    // The four corners, then the top again to close the shape. With half remaining, the hand
    // points down and the corners at 0.625, 0.875 and 1 follow, which shades the left half.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        if (corner > elapsed) outline.push_back(HandTip(rect, corner));
    }
    Polygon(std::move(outline), kInk.Faded(0.55f));
}

}  // namespace ninefold
