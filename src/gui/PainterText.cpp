/*
 * Lays text out, caches the result and adds one label for each visible run. Text draws from a
 * cached layout and Measure reads the size of one; the other calls combine the two to choose a
 * box. Layouts move between two maps as frames pass, so text drawn in every frame is laid out
 * once.
 */
#include "gui/Painter.h"
#include "platform/Hasher.h"

namespace ninefold {
namespace {

// Centres capitals and digits in a line as high as the text's size.
constexpr float kBaseline = 0.85f;
constexpr float kIconGap = 10;

float Indent(Align align, float spare) {
    if (align == Align::Left) return 0;
    return align == Align::Center ? spare / 2 : spare;
}

}  // namespace

const TextLayout& Painter::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    // Whatever changes line breaks or size must be in the key. Colour, alignment and outline are
    // left out because they are applied while drawing.
    const std::uint64_t key = Hasher::Of(text, style.size, style.font, style.plain, box);
    if (const auto found = layouts_.find(key); found != layouts_.end()) return found->second;
    if (auto old = oldLayouts_.extract(key)) return layouts_.insert(std::move(old)).position->second;
    const auto spans = style.plain ? std::vector<TextSpan>{{std::string(text)}} : ParseRichText(text);
    return layouts_[key] = FitText(canvas_, spans, style.font, style.size, box);
}

void Painter::Text(const Rect& box, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    const TextLayout& layout = Layout(text, style, {box.w, box.h});
    if (layout.size < theme::kSmallText) Report("text does not fit at a readable size: " + std::string(text));

    // Text taller than its box gives a negative offset here and spills out equally above and
    // below.
    float y = box.y + (style.top ? 0 : (box.h - layout.Extent().y) / 2);
    for (const TextLayout::Line& line : layout.lines) {
        Vec2 pen{box.x + Indent(style.align, box.w - line.width), y + layout.size * kBaseline};
        for (const auto& [span, width] : line.runs) {
            // Grown by a quarter of the text size, so that glyphs reaching past their run are not
            // dropped at the clip's edge.
            if (Visible(Rect{pen.x, y, width, layout.size}.Inset(-layout.size / 4))) {
                // A tag replaces the hue, but the opacity comes from the style, so tagged words
                // fade with the rest.
                Add(shape::Label{span.text, style.font, layout.size, width, span.color.value_or(style.color).Solid(),
                                 style.outline ? theme::kInk : Color()},
                    Transform::Move(pen), style.color.Opacity());
            }
            pen.x += width;
        }
        y += layout.size * TextLayout::kLineSpacing;
    }
}

void Painter::TextAt(Vec2 point, std::string_view text, const TextStyle& style) {
    // The extra width is room against wrapping. Indent is taken from the widened box, so the text
    // still aligns on the point.
    const Vec2 size = Measure(text, style) + Vec2{style.size, 0};
    Text({point.x - Indent(style.align, size.x), point.y - size.y / 2, size.x, size.y}, text, style);
}

Vec2 Painter::Measure(std::string_view text, const TextStyle& style, float width) {
    return text.empty() ? Vec2{} : Layout(text, style, {width, kEndless}).Extent();
}

void Painter::Paragraph(Rect& area, std::string_view text, const TextStyle& style, float gap) {
    if (text.empty()) return;
    // Capped at the height left in the area; Text then shrinks what does not fit.
    Text(area.CutTop(std::min(Measure(text, style, area.w).y, area.h), gap), text, style);
}

void Painter::IconText(const Rect& box, std::string_view sprite, std::string_view text, const TextStyle& style,
                       Color tint) {
    // A square icon, the gap, the text and 2 to spare: with a height of 40 and text 60 wide, 112.
    const float width = std::min(box.w, box.h + kIconGap + Measure(text, style).x + 2);
    Rect both{box.x + Indent(style.align, box.w - width), box.y, width, box.h};
    Sprite(both.CutLeft(box.h, kIconGap), sprite, {.tint = tint});
    Text(both, text, style);
}

}  // namespace ninefold
