/*
 * Turns the wishes of a route into touches on the game's input and steps of its clock. Presses,
 * moves, releases and waits all end in step, which also watches for a dragged copy that was left
 * behind. The map of fingers holds those now down with their last points, and moves and releases
 * go on from there. Failures leave as an Error, mostly by way of giveUp.
 */
#include "autoplay/player.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/actions/scheduler.h"
#include "engine/input/input.h"

namespace babbelwin {
namespace {

constexpr float kFingerTravelPerStep = 20;  // design units
constexpr int kTapSteps = 3;
constexpr int kLongestIdleCopySteps = 8 * kStepsPerSecond;

Vec2 insideWindow(Vec2 point) {
    return {std::clamp(point.x, 0.0F, windowSize().width), std::clamp(point.y, 0.0F, windowSize().height)};
}

}  // namespace

// The seed is complemented so that a generator given the plain seed does not run in step with this
// one.
Player::Player(Game& game, PlayOptions options)
    : game_(game), options_(std::move(options)), random_(~options_.seed) {}

double Player::seconds() const {
    return game_.engine().scheduler().seconds();
}

void Player::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        if (options_.step) {
            // The replacement has to advance the game itself, since the waiting loops end by the
            // game's clock.
            options_.step();
        } else {
            game_.step();
        }
        watchDragCopy();
    }
}

void Player::watchDragCopy() {
    // Counts steps in a row. A finger going down, or the copy going away, sets the count back to
    // zero.
    stepsWithIdleCopy_ = fingers_.empty() && effects().hasDragCopy() ? stepsWithIdleCopy_ + 1 : 0;
    if (stepsWithIdleCopy_ > kLongestIdleCopySteps)
        giveUp("a dragged copy was left behind, and blocks all touches");
}

void Player::wait(double seconds) {
    // Rounds to the nearest step, so a wait shorter than half a step passes no time.
    step(static_cast<int>(std::lround(seconds * kStepsPerSecond)));
}

bool Player::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = seconds() + limitSeconds;
    // The condition is tested before the time, so one that holds already costs no step, and one
    // that comes true in the last step still counts.
    while (!condition()) {
        if (seconds() >= end) return false;
        step();
    }
    return true;
}

void Player::press(Vec2 point, int finger) {
    // A finger that is still down is lifted first, at the cost of one more step, so that no touch
    // begins twice without an end.
    if (isDown(finger)) release(finger);
    fingers_[finger] = insideWindow(point);
    if (finger == 0) lastGesture_ = {fingerAt()};
    game_.engine().input().touchBegan(finger, fingerAt(finger));
    step();
}

void Player::moveOnce(Vec2 point, int finger) {
    // Throws std::out_of_range if the finger is not down.
    fingers_.at(finger) = insideWindow(point);
    if (finger == 0) lastGesture_.push_back(fingerAt());
    game_.engine().input().touchMoved(finger, fingerAt(finger));
    step();
}

bool Player::moveToward(Vec2 point, int finger) {
    const Vec2 way = insideWindow(point) - fingerAt(finger);
    const float travel = kFingerTravelPerStep * fitScale();
    // At a fitScale of 1, a point 50 units away takes moves of 20, 20 and 10. A distance of zero
    // counts as arrival, which keeps the division below from being reached with it.
    const bool arrives = !(way.length() > travel);
    moveOnce(arrives ? point : fingerAt(finger) + way * (travel / way.length()), finger);
    return arrives;
}

void Player::moveTo(Vec2 point, int finger) {
    while (!moveToward(point, finger)) {
    }
}

void Player::release(int finger) {
    if (!isDown(finger)) return;
    game_.engine().input().touchEnded(finger, fingerAt(finger));
    // Erased before the step, so that watchDragCopy already sees the finger as lifted.
    fingers_.erase(finger);
    step();
}

void Player::cancel(int finger) {
    game_.engine().input().touchCancelled(finger);
    fingers_.erase(finger);
    step();
}

// Each release erases its finger, so the first one is looked up anew instead of iterating over a
// changing map.
void Player::releaseAll() {
    while (!fingers_.empty()) release(fingers_.begin()->first);
}

void Player::pressBack() {
    game_.engine().input().keyReleased(Key::Back);
    step();
}

void Player::tap(Vec2 point, int finger) {
    press(point, finger);
    step(kTapSteps);
    release(finger);
}

void Player::drag(Vec2 from, Vec2 to, int finger) {
    press(from, finger);
    moveTo(to, finger);
    release(finger);
}

bool Player::tapIfThere(const Node* node) {
    if (node == nullptr || !isWithinReach(*node)) return false;
    tap(*node);
    return true;
}

void Player::shot(const std::string& name) {
    // The number is the count of different names so far, so the first file begins with "01-" and
    // the tenth with "10-". A name asked for again changes nothing.
    if (options_.shots.empty() || !shotsTaken_.insert(name).second) return;
    const std::string number = std::to_string(shotsTaken_.size());
    const std::string file = (number.size() < 2 ? "0" : "") + number + "-" + name + ".png";
    std::filesystem::create_directories(options_.shots);
    if (!game_.screenshot().save(options_.shots / file)) throw Error("cannot write " + file);
}

void Player::giveUp(const std::string& reason) {
    shot("stuck");
    std::ostringstream message;
    message << reason << " (scene " << screens().getCurrentScene() << ", after " << seconds() << " s)";
    throw Error(message.str());
}

}  // namespace babbelwin
