/*
 * Turns drawing calls into a draw list and hands it to the canvas when the frame ends. Shapes pass
 * through Add, which stamps them with the current transform, clip and fade. Calls that return a
 * Scope save that state before changing it, so nested scopes must end in reverse order.
 */
#include "gui/Painter.h"

namespace ninefold {
namespace {

constexpr float kLightRadius = 48;

}  // namespace

void Painter::BeginPainting() {
    state_ = {.clip = Screen()};
    frame_.clear();
    problems_.clear();
    // Layout moves back what this frame uses again; the next call here drops the rest.
    oldLayouts_ = std::exchange(layouts_, {});
}

void Painter::EndPainting() {
    canvas_.Show(frame_);
}

bool Painter::Visible(const Rect& rect) const {
    return !state_.transform.Apply(rect).Intersection(state_.clip).Empty();
}

Painter::Scope Painter::Clipped(const Rect& rect) {
    Scope scope(*this);
    // The clip is kept in screen coordinates, so a later transform does not move it.
    state_.clip = state_.clip.Intersection(state_.transform.Apply(rect));
    return scope;
}

Painter::Scope Painter::Transformed(const Transform& transform) {
    Scope scope(*this);
    state_.transform = state_.transform * transform;
    return scope;
}

Painter::Scope Painter::Faded(float opacity) {
    Scope scope(*this);
    state_.alpha *= std::clamp(opacity, 0.0f, 1.0f);
    return scope;
}

Painter::Scope Painter::Preloading() {
    Scope scope(*this);
    state_.preload = true;
    return scope;
}

void Painter::Add(Shape shape, const Transform& place, float alpha, bool additive) {
    // Capped before the scene's fade applies: 1.5 inside a fade of 0.5 gives 0.5, not 0.75.
    alpha = std::min(alpha, 1.0f) * state_.alpha;
    if (alpha <= 0 || state_.clip.Empty()) return;
    frame_.push_back({std::move(shape), state_.transform * place, state_.clip, alpha, additive, state_.preload});
}

void Painter::Box(const Rect& rect, const BoxStyle& style) {
    if (rect.Empty() || !Visible(rect)) return;
    // A 100 by 40 box with a radius of 30 gets 20. Plate can pass a negative radius, which becomes
    // 0.
    const float radius = std::clamp(style.radius, 0.0f, std::min(rect.w, rect.h) / 2);
    Add(shape::Box{{rect.w, rect.h}, radius, style.fill, style.fillEnd, style.radial, style.edge, style.edgeWidth},
        Transform::Move(rect.Corner()));
}

void Painter::Circle(Vec2 center, float radius, Color fill, Color edge, float edgeWidth) {
    Box(Rect::Around(center, 2 * radius, 2 * radius),
        {.fill = fill, .radius = radius, .edge = edge, .edgeWidth = edgeWidth});
}

void Painter::Stroke(std::vector<Vec2> points, Color color, float width) {
    // Two equal points are enough; the dots in Particles rely on that.
    if (points.size() >= 2 && width > 0) Add(shape::Path{std::move(points), color, width}, {});
}

void Painter::Polygon(std::vector<Vec2> points, Color color) {
    if (points.size() >= 3) Add(shape::Path{std::move(points), color}, {});
}

void Painter::Light(const Rect& rect, Color color, bool additive) {
    if (rect.Empty()) return;
    // One size and full strength, stretched and faded, so that all lights of a colour share their pixels.
    const Transform stretch = Transform::Scale(Vec2{rect.w, rect.h} * (0.5f / kLightRadius));
    // A 96 by 48 rect scales the radius of 48 by 1 and 0.5, so the ellipse just fills it.
    Add(shape::Light{kLightRadius, color.Solid()}, Transform::Move(rect.Center()) * stretch, color.Opacity(), additive);
}

}  // namespace ninefold
