/*
 * Draws buttons, slots and tabs on top of Area, which registers the control and tells what the
 * player did to it. Area comes first in each widget because the look depends on whether the
 * control is held. The drawing is then left to face methods, and tabs borrow the one made for
 * buttons. A button's look follows its own enabled option, so while a new dialog is guarded its
 * buttons look usable but do not react.
 */
#include <array>

#include "gui/Gui.h"

namespace ninefold {
namespace {

using namespace theme;

struct ButtonColors {
    Color top;
    Color bottom;
    Color edge;
    Color label = kText;
};

// In the order of ButtonStyle.
constexpr std::array<ButtonColors, 5> kButtons{{
    {Color(0x3f5f96), Color(0x22304f), Color(0xa9c4ef)},
    {Color(0xb5402f), Color(0x6e1c22), Color(0xf2b27c)},
    {Color(0x3f7d3c), Color(0x1f4426), Color(0xb1e39b)},
    {Color(0xf5c855), Color(0xb97c24), Color(0xfff0b8), Color(0x2a1706)},
    {Color(0x352b46), Color(0x241d30), kBrass},
}};
constexpr ButtonColors kUnusable{Color(0x221d2b), Color(0x1b1723), Color(0x393244), Color(0x8f869c)};
constexpr float kPressDepth = 4;
constexpr float kStackedLabelHeight = 34;

bool IsGlyph(std::string_view sprite) {
    return sprite.starts_with("glyph/");
}

// Glyphs take a tint and other sprites keep their own colours, so only the latter are greyed and
// faded when disabled. A disabled glyph ignores its tint and takes the ink of the label.
SpriteStyle IconStyle(const ButtonOptions& options, Color ink) {
    if (!IsGlyph(options.icon)) return {.alpha = options.enabled ? 1 : 0.55f, .grey = !options.enabled};
    return {.tint = options.enabled && options.iconTint.Visible() ? options.iconTint : ink};
}

}  // namespace

bool Gui::Button(std::string_view name, const Rect& rect, std::string_view label, const ButtonOptions& options) {
    const Touch touch = Area(name, rect, {.enabled = options.enabled});
    // The style is used as an index, so a new ButtonStyle needs a row in kButtons at the same
    // place. A style without a row throws.
    const ButtonColors& colors = options.enabled ? kButtons.at(static_cast<std::size_t>(options.style)) : kUnusable;
    // The scope is named so that the shift lasts to the end of the method. Area ran before it, so
    // the touch area stays still while the face sinks.
    const Scope sunk = Moved({0, touch.held ? kPressDepth : 0});

    // The shadow lies kPressDepth below a raised button. A held button sinks onto that spot and
    // needs none.
    if (!touch.held && options.enabled) Fill(rect.Moved({0, kPressDepth}), kInk.Faded(0.6f), kRadius);
    Plate(rect, {.fill = kInk,
                 .radius = kRadius,
                 .edge = options.selected ? kGold : colors.edge,
                 .edgeWidth = options.selected ? 5.0f : 3.0f});
    const Rect face = rect.Inset(8);
    // The corner radius shrinks by the same 8 as the face, which keeps the rim equally wide around
    // the corners.
    Box(face, {.fill = touch.held ? colors.bottom.Darker(0.2f) : colors.top,
               .fillEnd = colors.bottom,
               .radius = kRadius - 8});
    if (!touch.held && options.enabled) Fill(face.Inset(10, 3).TopPart(3), kWhite.Faded(0.16f), 2);
    ButtonFace(face.Inset(10, 4), label, options, colors.label);
    return touch.tapped;
}

void Gui::ButtonFace(Rect face, std::string_view label, const ButtonOptions& options, Color ink) {
    if (!options.badge.empty()) {
        const float side = std::min(face.h, 76.0f);
        // Cutting the badge off first narrows the face, so icon and label are centred in what
        // remains.
        const Rect badge = face.CutRight(side + 6, 6).Centered(side, side);
        Fill(badge, kInk.Faded(0.7f), side / 2);
        Text(badge.Inset(4), options.badge,
             {.size = 44, .color = options.enabled ? kText : ink, .font = Font::Bold, .align = Align::Center});
    }
    TextStyle style{.size = options.textSize, .color = ink, .font = Font::Title, .align = Align::Center};
    const SpriteStyle icon = IconStyle(options, ink);
    // Without a label the icon gets the face to itself, whether stacked or not.
    if (label.empty()) return Sprite(face.Inset(0, 6), options.icon, icon);
    if (options.stacked) {
        style.size = kSmallText + 2;
        style.font = Font::Bold;
        // The label strip is cut from the bottom and leaves the rest to the icon. The negative
        // inset lets the text run 8 past the face on both sides.
        Text(face.CutBottom(kStackedLabelHeight).Inset(-8, 0), label, style);
        return Sprite(face.Inset(3), options.icon, icon);
    }
    if (!options.icon.empty()) {
        // The icon takes 76 percent of the height, up to 88: a face 100 high gives 76, and one 120
        // high gives 88.
        const float side = std::min(face.h * 0.76f, 88.0f);
        // Narrowing the face to the joint width of icon, gap and text centres them as one group.
        // It never grows wider than the face, even with a long label.
        face = face.Centered(std::min(face.w, side + kGap + Measure(label, style).x + 2), face.h);
        Sprite(face.CutLeft(side, kGap), options.icon, icon);
    }
    Text(face, label, style);
}

Touch Gui::Slot(std::string_view name, const Rect& rect, const SlotOptions& options) {
    const Touch touch =
        Area(name, rect, {.enabled = options.enabled, .drag = options.drag, .dragSprite = options.sprite});
    SlotOptions look = options;
    // Area reports hovering only while something else is dragged over this slot, so the golden
    // frame also marks where a drop would land.
    look.selected |= touch.hovered;
    // The slot that a drag started from stays dimmed while its sprite follows the pointer.
    look.dimmed |= touch.dragged || !options.enabled;
    const Scope sunk = Moved({0, touch.held ? kPressDepth : 0});
    SlotFace(rect, look);
    if (touch.held) Fill(rect, kInk.Faded(0.3f), kRadius);
    return touch;
}

void Gui::SlotFace(const Rect& rect, const SlotOptions& options) {
    const Rect inside = rect.Inset(11);
    // A colour that is not visible stands for none chosen, and the rim colour takes its place.
    const Color color = options.color.Visible() ? options.color : kRim;
    if (IsGlyph(options.sprite)) {
        Tile(rect, options.sprite, {.color = color, .dimmed = options.dimmed, .tint = options.tint});
    } else if (options.sprite.empty()) {
        Panel(rect, PanelStyle::Well, options.color);
        Sprite(rect.Inset(rect.h * 0.22f), options.placeholder, {.tint = kRim});
    } else {
        Plate(rect, {.fill = color.Darker(options.dimmed ? 0.85f : 0.58f),
                     .fillEnd = kWell,
                     .radius = kRadius,
                     .edge = options.dimmed ? color.Darker(0.5f) : color,
                     .radial = true});
        Sprite(inside, options.sprite, {.alpha = options.dimmed ? 0.5f : options.spriteAlpha, .grey = options.dimmed});
    }
    // From here on the order is the stacking order: the cooldown covers the sprite, while the
    // frame and both texts stay readable above it.
    Cooldown(inside, options.cooldown);
    if (options.selected) Box(rect.Inset(-2), {.radius = kRadius + 2, .edge = kGold, .edgeWidth = 7});

    TextStyle style{.font = Font::Bold, .outline = true};
    Text(inside.Inset(3).TopPart(kBodyText), options.mark, style);
    style.align = Align::Right;
    Text(inside.Inset(3).BottomPart(kBodyText), options.corner, style);
}

std::optional<int> Gui::Tabs(std::string_view name, const Rect& rect, std::span<const Tab> tabs, int selected) {
    std::optional<int> tapped;
    const int count = static_cast<int>(tabs.size());
    for (int index = 0; index < count; ++index) {
        const Tab& tab = tabs[index];
        const Rect cell = rect.Column(index, count, 2);
        // The full name joins row and tab, as in "shop" and "buy" giving "shop.buy", so tab names
        // need to be unique only within their row.
        const Touch touch = Area(std::string(name) + '.' + std::string(tab.name), cell, {.enabled = tab.enabled});
        TabFace(cell, tab, index == selected, touch.held);
        // The caller gets the index and changes the selection itself, so this frame still shows
        // the old tab as selected.
        if (touch.tapped) tapped = index;
    }
    return tapped;
}

void Gui::TabFace(const Rect& rect, const Tab& tab, bool selected, bool held) {
    const Color resting = held ? kWell : Color(0x1d1728);
    Plate(rect, {.fill = selected ? kSelected : resting, .radius = kRadius, .edge = selected ? kGold : kRim});
    // The fade starts after the plate is drawn, so a disabled tab keeps a solid plate and only its
    // contents turn pale, the alert included.
    const Scope faded = Faded(tab.enabled ? 1 : 0.4f);
    const ButtonOptions face{
        .icon = tab.icon, .iconTint = selected ? kGold : kQuiet, .textSize = 38, .stacked = !tab.icon.empty()};
    // Only the contents sink when the tab is held. The plate stays in place, level with its
    // neighbours.
    ButtonFace(rect.Inset(16, 12).Moved({0, held ? kPressDepth : 0}), tab.label, face, selected ? kText : kQuiet);
    if (!tab.alert) return;
    // Cuts a square of 40 out of the top right corner for the alert.
    const Rect badge = rect.Inset(8).TopPart(40).RightPart(40);
    Circle(badge.Center(), badge.w / 2, kHealth, kInk);
    Text(badge, "!", {.size = kSmallText, .font = Font::Bold, .align = Align::Center});
}

}  // namespace ninefold
