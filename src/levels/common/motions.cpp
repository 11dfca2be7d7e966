#include "levels/common/motions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"

namespace babbelwin {
namespace {

constexpr float kBlinkSeconds = 0.5F;
constexpr int kHintBlinks = 3;
constexpr int kHintDimOpacity = 25;

constexpr float kPlopStepSeconds = 0.1F;
constexpr Vec2 kPlopWide{1.1F, 0.8F};
constexpr Vec2 kPlopTall{0.9F, 1.1F};
constexpr int kPlopsPerWiggle = 3;
constexpr float kRestAfterWiggle = 1;
constexpr float kHopSeconds = 0.5F;
constexpr float kHopHeight = 15;

constexpr float kStrollSpeed = 100;  // along the longer axis
constexpr float kOverhang = 30;      // how far a drawing may stick out of its box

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

Action plop() {
    return squash(kPlopStepSeconds, kPlopWide, kPlopTall);
}

Action wiggle() {
    return sequence({repeat(kPlopsPerWiggle, plop()), delay(kRestAfterWiggle)});
}

Action hopTo(Vec2 place) {
    return sequence({plop(), jumpTo(kHopSeconds, place, kHopHeight)});
}

Vec2 anywhereIn(Size area) {
    const auto along = [](float length) {
        return static_cast<float>(dice().below(static_cast<int>(length)));
    };
    return {along(area.width), along(area.height)};
}

Action strollTo(const Node& node, Vec2 target) {
    const Vec2 way = target - node.position();
    return moveTo(std::trunc(std::max(std::abs(way.x), std::abs(way.y))) / kStrollSpeed, target);
}

Vec2 putOffStage(Node& node, float x) {
    const Vec2 home = node.position();
    node.setX(x);
    return home;
}

void slideHome(Node& node, Vec2 home, std::function<void()> onArrival, float wait) {
    node.run(sequence({delay(wait), moveTo(kSlideInSeconds, home), call(std::move(onArrival))}));
}

void slideIn(Node& node, float fromX, std::function<void()> onArrival, float wait) {
    slideHome(node, putOffStage(node, fromX), std::move(onArrival), wait);
}

Action slideAway(const Node& node, float x) {
    return moveTo(kSlideInSeconds, {x, node.y()});
}

float beyondWindow(const Node& node, float x) {
    const float pastLeftEdge = node.toParentSpace({0, 0}).x - node.box().right() - kOverhang;
    const float pastRightEdge = node.toParentSpace({windowSize().width, 0}).x - node.box().left() + kOverhang;
    return x < node.x() ? std::min(x, node.x() + pastLeftEdge) : std::max(x, node.x() + pastRightEdge);
}

Vec2 hotSpot(const Touch& touch, const Node& copy, Vec2 fraction) {
    return touch.location + copy.size().at({fraction.x * copy.scaleX(), fraction.y * copy.scaleY()});
}

}  // namespace babbelwin
