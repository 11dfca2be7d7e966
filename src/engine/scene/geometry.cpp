/*
 * Computes boxes and affine maps: rectangles are combined by comparing their edges, and a map is
 * inverted by undoing the two unit axes and the origin.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <limits>

namespace babbelwin {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Without the clamp, spans 0 to 2 and 5 to 6 would give a width of -3.
    return {low, {std::max(high.x - low.x, 0.0F), std::max(high.y - low.y, 0.0F)}};
}

Rect Rect::covering(const Rect& other) const {
    const Vec2 low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
    return {low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y}};
}

Rect Transform::apply(const Rect& rect) const {
    // A turned rectangle may have its extremes at any corner, so all four are mapped.
    const Vec2 a = apply(rect.origin);
    const Vec2 b = apply(Vec2{rect.right(), rect.bottom()});
    const Vec2 c = apply(Vec2{rect.left(), rect.top()});
    const Vec2 d = apply(Vec2{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Vec2 Transform::undo(Vec2 point) const {
    const float area = determinant();
    if (area == 0) {
        constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
        return {kNowhere, kNowhere};
    }
    const Vec2 offset = point - origin;
    // With axes (2, 0) and (0, 4) and an offset of (6, 8), the area is 8 and the result (3, 2).
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area,
            (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

Transform Transform::inverse() const {
    // Axes are directions, so they are undone without the origin.
    const Transform turn{xAxis, yAxis, {}};
    return {turn.undo({1, 0}), turn.undo({0, 1}), undo({})};
}

}  // namespace babbelwin
