#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace babbelwin {

enum class Axis { Horizontal, Vertical };

// A window onto a larger content node, which a finger drags and flings along one axis.
// It has no listener: its owner hands it the touches, cancelled ones included.
class ScrollView : public Node {
public:
    ScrollView(Size viewSize, Axis axis);

    Axis axis() const { return axis_; }
    // Add what is to scroll to this node.
    Node& content() const { return *content_; }
    // The content's top-left corner stays where it is, as far as the new size allows.
    void setContentSize(Size contentSize);
    // Whether the content can be pulled past its ends, to spring back. It can at first.
    void setBounces(bool bounces) { bounces_ = bounces; }

    // The offset is the position of the content's bottom-left corner. So the top of the content shows at the
    // least y, and its left edge at the greatest x. Content smaller than the view sits at the top left.
    Vec2 offset() const { return content_->position(); }
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    // Both keep within the limits. A finger that comes down stops the scroll.
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds);

    // True if the view is shown, the finger is inside it, and no other finger holds it.
    bool onTouchBegan(const Touch& touch);
    // These ignore every finger but the one that holds the view.
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);

protected:
    // How far a small finger may wobble and still mean a tap.
    static constexpr float kTapSlop = 15;

    void onCreate() override { add(content_); }
    void onExit() override;
    void drawTree(Canvas& canvas, const DrawState& state) override;

    // A finger has come down, at a point of the content.
    virtual void onPressed(Vec2 /*inContent*/) {}
    // It is lifted without having scrolled, `travel` away from where it came down.
    virtual void onTapped(Vec2 /*inContent*/, float /*travel*/) {}
    // It has begun to scroll, or it is cancelled.
    virtual void onPressLost() {}

private:
    // The finger that holds the view. Points are in the view's space.
    struct Grip {
        int finger = 0;
        Vec2 start;
        Vec2 last;
        double lastMovedAt = 0;
        bool scrolls = false;
    };

    bool isHeldBy(const Touch& touch) const { return grip_ && grip_->finger == touch.id; }
    float along(Vec2 vector) const { return axis_ == Axis::Horizontal ? vector.x : vector.y; }
    Vec2 withinLimits(Vec2 offset) const;
    float overshoot() const;
    void shift(float distance);
    void drag(float distance);
    void letGo(float speed);
    void coast();
    void halt();

    Axis axis_;
    Ref<Node> content_;
    bool bounces_ = true;
    std::optional<Grip> grip_;
    float speed_ = 0;  // along the axis, in units a second
};

}  // namespace babbelwin
