#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/actions/scheduler.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace babbelwin {
namespace {

constexpr std::string_view kCoastTick = "coast";

// Speeds are in units a second.
constexpr float kTopSpeed = 6000;
constexpr float kRestSpeed = 10;
// What a step leaves of the speed, within the limits and past them.
constexpr float kGlide = 0.95F;
constexpr float kGlidePastEnd = 0.5F;
// Past an end, the content follows this much of a drag; let go, it returns this much of the way each step.
constexpr float kStretch = 0.4F;
constexpr float kSpring = 0.2F;
constexpr float kRestDistance = 0.5F;
// The weight of the latest move in the finger's speed.
constexpr float kLatestMoveWeight = 0.6F;
// A finger that has rested this long flings nothing.
constexpr double kFlingSeconds = 0.1;

double now() {
    return Engine::current().scheduler().seconds();
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Axis axis) : axis_(axis), content_(create<Node>()) {
    setSize(viewSize);
    content_->setSize(viewSize);
}

void ScrollView::setContentSize(Size contentSize) {
    const float growth = contentSize.height - content_->size().height;
    content_->setSize(contentSize);
    setOffset(offset() - Vec2{0, growth});
}

Vec2 ScrollView::minOffset() const {
    return {std::min(size().width - content_->size().width, 0.0F), size().height - content_->size().height};
}

Vec2 ScrollView::maxOffset() const {
    return {0, std::max(minOffset().y, 0.0F)};
}

Vec2 ScrollView::withinLimits(Vec2 offset) const {
    const Vec2 least = minOffset();
    const Vec2 most = maxOffset();
    return {std::clamp(offset.x, least.x, most.x), std::clamp(offset.y, least.y, most.y)};
}

float ScrollView::overshoot() const {
    return along(offset() - withinLimits(offset()));
}

void ScrollView::setOffset(Vec2 offset) {
    halt();
    content_->setPosition(withinLimits(offset));
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    halt();
    content_->run(moveTo(seconds, withinLimits(offset)));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // A finger that comes down twice has been lifted in between.
    if (grip_ && !isHeldBy(touch)) return false;
    if (!isShown() || !isUnder(touch.location)) return false;
    halt();
    const Vec2 point = toLocal(touch.location);
    grip_ = Grip{.finger = touch.id, .start = point, .last = point, .lastMovedAt = now()};
    onPressed(point - offset());
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isHeldBy(touch) || toWindowTransform().determinant() == 0) return;
    const Vec2 point = toLocal(touch.location);
    const float moved = along(point - grip_->last);
    const auto seconds = static_cast<float>(std::max(now() - grip_->lastMovedAt, kStepSeconds));
    grip_->last = point;
    grip_->lastMovedAt = now();
    speed_ = std::lerp(speed_, moved / seconds, kLatestMoveWeight);

    if (grip_->scrolls) {
        drag(moved);
    } else if (const float travel = along(point - grip_->start); std::abs(travel) > kTapSlop) {
        grip_->scrolls = true;
        drag(travel);
        onPressLost();
    }
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!isHeldBy(touch)) return;
    const Grip grip = *grip_;
    const bool flings = grip.scrolls && now() - grip.lastMovedAt <= kFlingSeconds;
    letGo(flings ? std::clamp(speed_, -kTopSpeed, kTopSpeed) : 0);
    if (grip.scrolls || !isShown()) {
        onPressLost();
    } else {
        const Vec2 point = toLocal(touch.location);
        onTapped(point - offset(), (point - grip.start).length());
    }
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (!isHeldBy(touch)) return;
    letGo(0);
    onPressLost();
}

void ScrollView::onExit() {
    grip_.reset();
    onPressLost();
}

void ScrollView::shift(float distance) {
    const Vec2 shifted = offset() + (axis_ == Axis::Horizontal ? Vec2{distance, 0} : Vec2{0, distance});
    content_->setPosition(bounces_ ? shifted : withinLimits(shifted));
}

void ScrollView::drag(float distance) {
    // Undo the stretch, follow the finger, and stretch again: the way back then ends where it began.
    content_->stopActions();
    shift(overshoot() / kStretch - overshoot() + distance);
    shift(overshoot() * (kStretch - 1));
}

void ScrollView::letGo(float speed) {
    grip_.reset();
    speed_ = speed;
    if (speed != 0 || overshoot() != 0) startTick(kCoastTick, 0, [this] { coast(); });
}

void ScrollView::coast() {
    speed_ *= overshoot() == 0 ? kGlide : kGlidePastEnd;
    shift(speed_ / kStepsPerSecond);
    shift(-overshoot() * kSpring);
    if (std::abs(speed_) < kRestSpeed && std::abs(overshoot()) < kRestDistance) setOffset(offset());
}

void ScrollView::halt() {
    speed_ = 0;
    stopTick(kCoastTick);
    content_->stopActions();
}

void ScrollView::drawTree(Canvas& canvas, const DrawState& state) {
    canvas.clipped(state.toWindow.apply(Rect{{}, size()}), [&] { Node::drawTree(canvas, state); });
}

}  // namespace babbelwin
