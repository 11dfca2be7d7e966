/*
 * Records where a node has been and draws a fading ribbon through those points. `follow` ages the
 * trail and extends it at its back, and `draw` turns each pair of neighbouring points into a quad.
 * The points are kept in the parent's space, so moving the node leaves the older ones in place.
 */
#include "engine/render/motion_streak.h"

#include <algorithm>
#include <array>

#include "engine/actions/scheduler.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/mesh.h"

namespace babbelwin {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float width, Color color,
                           std::string_view picture)
    : fadeSeconds_(fadeSeconds), minSegment_(minSegment), width_(width), texture_(assets().texture(picture)) {
    setTint(color);
}

void MotionStreak::onEnter() {
    trail_.clear();
    startTick("follow", 0, [this] { follow(); });
}

void MotionStreak::follow() {
    // All points age alike, so the oldest is at the front and runs out first.
    for (Point& point : trail_) point.life -= static_cast<float>(kStepSeconds) / fadeSeconds_;
    while (!trail_.empty() && trail_.front().life <= 0) trail_.pop_front();
    if (trail_.empty() || (position() - trail_.back().position).length() > minSegment_) {
        trail_.push_back({position()});
    }
}

// From the ribbon's middle to its left edge.
Vec2 MotionStreak::acrossAt(std::size_t index) const {
    // Taken from both neighbours, or from the point itself at an end. With a width of 10, a course
    // of (4, 0) gives (0, 5).
    const Vec2 course =
        trail_[std::min(index + 1, trail_.size() - 1)].position - trail_[index > 0 ? index - 1 : 0].position;
    const float length = course.length();
    return length > 0 ? Vec2{-course.y, course.x} * (width_ / 2 / length) : Vec2{};
}

void MotionStreak::draw(Canvas& canvas, const DrawState& state) {
    const Transform toParent = toParentTransform();
    // `toWindow` starts from the node's own space, so its transform must be undone first.
    if (toParent.determinant() == 0) return;
    // `side` is 0 at the left edge and 1 at the right.
    const auto edge = [&](std::size_t index, float side) {
        const Point& point = trail_[index];
        const Vec2 inParent = point.position + acrossAt(index) * (1 - 2 * side);
        // Two points or more here, as the loop below starts at 1.
        const float ofLength = static_cast<float>(index) / static_cast<float>(trail_.size() - 1);
        return Vertex{state.toWindow.apply(toParent.undo(inParent)),
                      {side, ofLength},
                      tint(),
                      state.alpha * point.life};
    };
    Mesh ribbon;
    for (std::size_t i = 1; i < trail_.size(); ++i) {
        ribbon.addPolygon(std::array{edge(i - 1, 0), edge(i - 1, 1), edge(i, 1), edge(i, 0)});
    }
    ribbon.draw(canvas, *texture_);
}

}  // namespace babbelwin
