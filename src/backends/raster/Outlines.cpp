/*
 * Draws boxes, paths and lights with cairo from their geometry. Each `Trace` sets a colour or
 * gradient as the source, builds a path where it needs one and then fills, strokes or paints;
 * `alpha` fades the colours themselves, not the finished shape.
 */
#include "backends/raster/Outlines.h"

#include <numbers>

#include "backends/raster/Pixels.h"

namespace ninefold {
namespace {

using Gradient = Owned<cairo_pattern_t, cairo_pattern_destroy>;

void AddStop(const Gradient& gradient, double place, Color color) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), place, color.r / 255.0, color.g / 255.0, color.b / 255.0,
                                      color.Opacity());
}

void AddRoundedRect(cairo_t* pen, const Rect& rect, float radius) {
    if (radius <= 0) return cairo_rectangle(pen, rect.x, rect.y, rect.w, rect.h);
    constexpr double kQuarter = std::numbers::pi / 2;
    // The corners' arcs are centred here, and cairo adds the straight sides by joining each arc's
    // end to the next one's start.
    const Rect centers = rect.Inset(radius);
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(pen);
    cairo_arc(pen, centers.Right(), centers.Bottom(), radius, 0, kQuarter);
    cairo_arc(pen, centers.x, centers.Bottom(), radius, kQuarter, 2 * kQuarter);
    cairo_arc(pen, centers.x, centers.y, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(pen, centers.Right(), centers.y, radius, 3 * kQuarter, 4 * kQuarter);
    cairo_close_path(pen);
}

void SetFill(cairo_t* pen, const shape::Box& box, float alpha) {
    if (!box.fillEnd.Visible()) return SetColor(pen, box.fill.Faded(alpha));
    const Vec2 middle = box.size * 0.5f;
    // The radial gradient starts a little above the middle, at a height of 40 in a box 100 high,
    // and its outer circle reaches the corners.
    const Gradient gradient(
        box.radial ? cairo_pattern_create_radial(middle.x, middle.y * 0.8, 0, middle.x, middle.y, middle.Length())
                   : cairo_pattern_create_linear(0, 0, 0, box.size.y));
    AddStop(gradient, 0, box.fill.Faded(alpha));
    AddStop(gradient, 1, box.fillEnd.Faded(alpha));
    // Cairo keeps its own reference to the pattern, so `gradient` may be released on return.
    cairo_set_source(pen, gradient.get());
}

}  // namespace

void Trace(cairo_t* pen, const shape::Box& box, float alpha) {
    const Rect rect{0, 0, box.size.x, box.size.y};
    const bool edged = box.edge.Visible() && box.edgeWidth > 0;
    if (box.fill.Visible() || box.fillEnd.Visible()) {
        // The fill ends under a solid edge, or it would show through the edge's soft outside.
        const float inset = edged && box.edge.Opaque() ? box.edgeWidth / 2 : 0;
        SetFill(pen, box, alpha);
        AddRoundedRect(pen, rect.Inset(inset), box.radius - inset);
        cairo_fill(pen);
    }
    if (!edged) return;
    SetColor(pen, box.edge.Faded(alpha));
    // A stroke spreads to both sides of its path. With an edge 4 wide and a radius of 10, the path
    // runs 2 inside with a radius of 8, and the edge's outside lands on the box's own outline.
    AddRoundedRect(pen, rect.Inset(box.edgeWidth / 2), box.radius - box.edgeWidth / 2);
    cairo_set_line_width(pen, box.edgeWidth);
    cairo_stroke(pen);
}

void Trace(cairo_t* pen, const shape::Path& path, float alpha) {
    SetColor(pen, path.color.Faded(alpha));
    // With no current point, the first call merely moves the pen there.
    for (const Vec2 point : path.points) cairo_line_to(pen, point.x, point.y);
    if (path.lineWidth <= 0) return cairo_fill(pen);
    cairo_set_line_width(pen, path.lineWidth);
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(pen);
}

void Trace(cairo_t* pen, const shape::Light& light) {
    constexpr int kStops = 8;
    const Gradient gradient(cairo_pattern_create_radial(0, 0, 0, 0, 0, light.radius));
    for (int stop = 0; stop <= kStops; ++stop) {
        const float distance = static_cast<float>(stop) / kStops;
        // A smooth fall-off, flat at both ends: full strength at the centre, about 0.84 at a
        // quarter of the radius, 0.5 halfway and nothing at the rim.
        AddStop(gradient, distance, light.color.Faded(1 - distance * distance * (3 - 2 * distance)));
    }
    cairo_set_source(pen, gradient.get());
    // Paints everything within the clip, but the last stop is transparent and extends outwards, so
    // nothing shows beyond the radius.
    cairo_paint(pen);
}

}  // namespace ninefold
