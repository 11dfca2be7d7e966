#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/node.h"

namespace babbelwin {

class Texture;

// A ribbon that trails the node's position through its parent's space, and fades.
// The picture's x runs across the ribbon, and its y from the tail to the head.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeSeconds, float minSegment, float width, Color color, std::string_view picture);

protected:
    void onEnter() override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    struct Point {
        Vec2 position;
        float life = 1;  // runs down to 0
    };

    void follow();
    Vec2 acrossAt(std::size_t index) const;

    float fadeSeconds_;
    float minSegment_;
    float width_;
    Ref<Texture> texture_;
    std::deque<Point> trail_;  // the tail first
};

}  // namespace babbelwin
