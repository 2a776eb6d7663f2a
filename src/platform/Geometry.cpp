/*
 * Works out rectangle layouts and affine maps. The cuts shrink the rectangle they are called on
 * and return the removed strip, while the shares and cells leave it unchanged. Scaling and turning
 * build the axes first and then let one helper set the origin.
 */
#include "platform/Geometry.h"

#include <numbers>

namespace ninefold {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Picks the origin that maps `fixed` to itself. `linear` must come in with a zero origin, or that
// would be counted too. Doubling about (10, 0) gives the origin (-10, 0), so 10 goes to 20 - 10 =
// 10.
Transform About(Vec2 fixed, Transform linear) {
    linear.origin = fixed - linear.Apply(fixed);
    return linear;
}

}  // namespace

float Vec2::Degrees() const {
    return std::atan2(y, x) / kRadiansPerDegree;
}

Vec2 Vec2::Polar(float degrees, float length) {
    return Vec2{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)} * length;
}

// Rectangles that lie apart give a negative width or height, which Empty() reports.
Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
}

Rect Rounded(const Rect& rect) {
    const Vec2 corner = Rounded(rect.Corner());
    // The size comes from the rounded edges: x 0.4 and w 1.2 span 0 to 2, so the width is 2 though
    // 1.2 alone would round to 1.
    const Vec2 size = Rounded(Vec2{rect.Right(), rect.Bottom()}) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

Rect Rect::CutTop(float height, float gap) {
    const Rect strip = TopPart(height);
    *this = BottomPart(h - height - gap);
    return strip;
}

Rect Rect::CutBottom(float height, float gap) {
    const Rect strip = BottomPart(height);
    h -= height + gap;
    return strip;
}

Rect Rect::CutLeft(float width, float gap) {
    const Rect strip = LeftPart(width);
    *this = RightPart(w - width - gap);
    return strip;
}

Rect Rect::CutRight(float width, float gap) {
    const Rect strip = RightPart(width);
    w -= width + gap;
    return strip;
}

// The extra gap makes every step one share plus one gap, so the last share ends at the right edge.
// A width of 100 in 3 columns with gap 5 has step 35 and shares 30 wide at 0, 35 and 70. `count`
// must not be 0.
Rect Rect::Column(int index, int count, float gap) const {
    const float step = (w + gap) / static_cast<float>(count);
    return {x + step * static_cast<float>(index), y, step - gap, h};
}

Rect Rect::Row(int index, int count, float gap) const {
    const float step = (h + gap) / static_cast<float>(count);
    return {x, y + step * static_cast<float>(index), w, step - gap};
}

Rect Rect::Cell(int index, int columns, int rows, float gap) const {
    return Row(index / columns, rows, gap).Column(index % columns, columns, gap);
}

Rect Rect::SquareCell(int index, int columns, float gap) const {
    const Rect column = Column(index % columns, columns, gap);
    const int row = index / columns;
    return {column.x, y + (column.w + gap) * static_cast<float>(row), column.w, column.w};
}

Transform Transform::Scale(Vec2 factors, Vec2 about) {
    return About(about, {{factors.x, 0}, {0, factors.y}});
}

Transform Transform::Turn(float degreesClockwise, Vec2 about) {
    const Vec2 axis = Vec2::Polar(degreesClockwise, 1);
    return About(about, {axis, {-axis.y, axis.x}});
}

Transform Transform::operator*(const Transform& inner) const {
    const Transform linear{xAxis, yAxis};
    // The axes are directions, so the outer origin must not move them; only the inner origin takes
    // the full map.
    return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), Apply(inner.origin)};
}

Rect Transform::Apply(const Rect& rect) const {
    if (OnlyMoves()) return rect.Moved(origin);
    // Each side adds up what both axes contribute to it, signs dropped: a 4 by 2 rectangle turned
    // by 90 degrees becomes about 2 by 4.
    return Rect::Around(Apply(rect.Center()), std::abs(xAxis.x) * rect.w + std::abs(yAxis.x) * rect.h,
                        std::abs(xAxis.y) * rect.w + std::abs(yAxis.y) * rect.h);
}

}  // namespace ninefold
