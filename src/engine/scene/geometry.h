#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

// The origin is bottom left, y points up, and angles are degrees, clockwise.
namespace babbelwin {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    float length() const { return std::hypot(x, y); }
};

// Gives exactly `to` when `progress` is 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
inline constexpr Vec2 kMiddleAnchor{0.5F, 0.5F};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr Size operator*(Size s, float factor) { return {s.width * factor, s.height * factor}; }
    friend constexpr bool operator==(Size, Size) = default;
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 middle() const { return at(kMiddleAnchor); }
};

// Edges belong to the rectangle.
struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect around(Vec2 middle, Size size) { return {middle - size.middle(), size}; }
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 middle() const { return origin + size.middle(); }
    constexpr bool contains(Vec2 point) const { return overlaps({point, {}}); }
    constexpr bool overlaps(const Rect& other) const {
        return other.right() >= left() && other.left() <= right() && other.top() >= bottom() &&
               other.bottom() <= top();
    }
    constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    // Empty if they do not meet.
    Rect intersection(const Rect& other) const;
    // The smallest box around both.
    Rect covering(const Rect& other) const;
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kGray{205, 205, 205};
inline constexpr int kOpaque = 255;

// An affine map: the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    // The axis-aligned box around the image of `rect`.
    Rect apply(const Rect& rect) const;
    // The point that maps to `point`; not a number when the map is flat.
    Vec2 undo(Vec2 point) const;
    Transform inverse() const;
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
                outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.apply(inner.origin)};
    }
};

}  // namespace babbelwin
