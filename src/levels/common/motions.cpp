#include "levels/common/motions.h"

#include <utility>

namespace babbelwin {
namespace {

constexpr float kBlinkSeconds = 0.5F;
constexpr int kHintBlinks = 3;
constexpr int kHintDimOpacity = 25;

Action blinkOnce(int opacity) {
    return sequence({fadeTo(kBlinkSeconds, opacity), fadeTo(kBlinkSeconds, kOpaque)});
}

}  // namespace

Action rock(float degrees, float seconds) {
    return forever(sequence({rotateTo(seconds, degrees), rotateTo(seconds, -degrees)}));
}

Action blink(int opacity) {
    return forever(blinkOnce(opacity));
}

Action blinkAndFade() {
    return sequence({repeat(kHintBlinks, blinkOnce(kHintDimOpacity)), fadeTo(kBlinkSeconds, 0)});
}

void slideIn(Node& node, float fromX, std::function<void()> onArrival, float wait) {
    const Vec2 home = node.position();
    node.setX(fromX);
    node.run(sequence({delay(wait), moveTo(kSlideInSeconds, home), call(std::move(onArrival))}));
}

Vec2 hotSpot(const Touch& touch, const Node& copy, Vec2 fraction) {
    return touch.location + copy.size().at({fraction.x * copy.scaleX(), fraction.y * copy.scaleY()});
}

}  // namespace babbelwin
