#pragma once

#include <algorithm>
#include <cmath>

namespace ninefold {

// Everything is measured in canvas units, with y pointing down.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    float Length() const { return std::hypot(x, y); }
    // Clockwise from the right.
    float Degrees() const;
    static Vec2 Polar(float degrees, float length);
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    static Rect Around(Vec2 center, float w, float h) { return {center.x - w / 2, center.y - h / 2, w, h}; }

    bool operator==(const Rect&) const = default;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    Vec2 Corner() const { return {x, y}; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(Vec2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom(); }
    Rect Intersection(const Rect& other) const;

    Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, w, h}; }
    Rect Inset(float by) const { return Inset(by, by); }
    Rect Inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Rect Centered(float width, float height) const { return Around(Center(), width, height); }
    Rect Square() const { return Centered(std::min(w, h), std::min(w, h)); }

    // A strip along one side.
    Rect TopPart(float height) const { return {x, y, w, height}; }
    Rect BottomPart(float height) const { return {x, Bottom() - height, w, height}; }
    Rect LeftPart(float width) const { return {x, y, width, h}; }
    Rect RightPart(float width) const { return {Right() - width, y, width, h}; }

    // The same strips, taken off this rectangle together with a gap.
    Rect CutTop(float height, float gap = 0);
    Rect CutBottom(float height, float gap = 0);
    Rect CutLeft(float width, float gap = 0);
    Rect CutRight(float width, float gap = 0);

    // One of `count` equal shares.
    Rect Column(int index, int count, float gap = 0) const;
    Rect Row(int index, int count, float gap = 0) const;
    // A cell of a grid that fills this rectangle, in reading order.
    Rect Cell(int index, int columns, int rows, float gap = 0) const;
    // A square cell of a grid that fills the width and grows down from the top.
    Rect SquareCell(int index, int columns, float gap = 0) const;
};

// To whole numbers, halves going up: where pixels fall.
inline Vec2 Rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}
// Its corners rounded, so that rectangles that meet still meet.
Rect Rounded(const Rect& rect);

// An affine map. `a * b` applies b first.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform Move(Vec2 by) { return {.origin = by}; }
    static Transform Scale(Vec2 factors, Vec2 about = {});
    static Transform Turn(float degreesClockwise, Vec2 about = {});

    bool operator==(const Transform&) const = default;
    Transform operator*(const Transform& inner) const;
    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    // The upright rectangle round the mapped one.
    Rect Apply(const Rect& rect) const;
    bool OnlyMoves() const { return xAxis == Vec2{1, 0} && yAxis == Vec2{0, 1}; }
};

}  // namespace ninefold
