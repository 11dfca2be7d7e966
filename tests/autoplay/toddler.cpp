/*
 * Plays random touches through the player it is given. misbehave() draws one prank from a table;
 * most pranks take their points from somewhere(), which aims at a named node or now and then at a
 * spot in the window, and come down through press(), which may refuse the point, so that a prank
 * can come to nothing. Pranks lift or cancel the fingers they use before they return, except
 * holdFingerDown(): it leaves its finger down and the deadline in holdsUntil_, which tire() reads
 * to lift it.
 */
#include "autoplay/toddler.h"

#include <algorithm>
#include <array>

namespace babbelwin {
namespace {

// Finger 0 is the player's.
constexpr int kFirstFinger = 1;
constexpr int kSecondFinger = 2;
// Has a number of its own, so that the other pranks can go on while it rests.
constexpr int kRestingFinger = 3;

constexpr int kOneInHowManyMiss = 6;
constexpr int kMostScribbles = 4;
constexpr int kMostStepsBeforeSnatch = 40;
constexpr float kLongestHoldSeconds = 5;
constexpr float kMenuClearance = 20;

// The "next" button is left out, so it may be touched even when the menu may not.
bool isOnMenu(Vec2 point) {
    const std::vector<Node*> nodes = allNodes(buttons());
    return std::any_of(nodes.begin(), nodes.end(), [point](Node* node) {
        return dynamic_cast<Sprite*>(node) != nullptr && node != &buttons().button("next") &&
               node->isShown() && node->isUnder(point, kMenuClearance);
    });
}

}  // namespace

void Toddler::misbehave() {
    // tapSomething stands twice among nine entries, which makes it twice as likely as another
    // prank.
    static constexpr std::array kPranks{
        &Toddler::tapSomething,      &Toddler::tapSomething,  &Toddler::dragSomething,
        &Toddler::scribble,          &Toddler::useTwoFingers, &Toddler::cancelDrag,
        &Toddler::repeatLastGesture, &Toddler::snatchAgain,   &Toddler::holdFingerDown};
    (this->*kPranks.at(player_.random().below(kPranks.size())))();
}

void Toddler::tire() {
    if (!holdsUntil_ || player_.seconds() < *holdsUntil_) return;
    // Cleared before the check below, so that a new hold can begin even if the finger has already
    // gone up.
    holdsUntil_.reset();
    if (!player_.isDown(kRestingFinger)) return;
    if (player_.random().below(2) == 0) player_.moveTo(somewhere(), kRestingFinger);
    player_.release(kRestingFinger);
}

void Toddler::tapSomething() {
    if (press(somewhere(), kFirstFinger)) player_.release(kFirstFinger);
}

void Toddler::dragSomething() {
    if (!press(somewhere(), kFirstFinger)) return;
    player_.moveTo(somewhere(), kFirstFinger);
    player_.release(kFirstFinger);
}

void Toddler::scribble() {
    if (!press(somewhere(), kFirstFinger)) return;
    for (int left = player_.random().between(2, kMostScribbles); left > 0; --left) {
        player_.moveTo(somewhere(), kFirstFinger);
    }
    player_.release(kFirstFinger);
}

void Toddler::repeatLastGesture() {
    // Copied, so that the replay does not depend on what lastGesture() gives once the new press
    // has begun. A path of one point becomes a plain tap.
    const std::vector<Vec2> gesture = player_.lastGesture();
    if (gesture.empty() || !press(gesture.front(), kFirstFinger)) return;
    for (std::size_t i = 1; i < gesture.size(); ++i) player_.moveOnce(gesture[i], kFirstFinger);
    player_.release(kFirstFinger);
}

// Grabs at what the player has just used, as it flies back or leaves.
void Toddler::snatchAgain() {
    if (player_.lastGesture().empty()) return;
    const Vec2 from = player_.lastGesture().front();
    const Vec2 to = player_.lastGesture().back();
    // The end of the gesture first, then its start twice, with up to 39 steps after each.
    for (const Vec2 point : {to, from, from}) {
        if (press(point, kFirstFinger)) player_.release(kFirstFinger);
        player_.step(player_.random().below(kMostStepsBeforeSnatch));
    }
}

void Toddler::useTwoFingers() {
    if (!press(somewhere(), kFirstFinger)) return;
    if (press(somewhere(), kSecondFinger)) {
        // The loop's condition moves the first finger and its body the second, so the two advance
        // in turn. It ends when the first arrives, wherever the second is by then.
        const Vec2 first = somewhere();
        const Vec2 second = somewhere();
        while (!player_.moveToward(first, kFirstFinger)) player_.moveToward(second, kSecondFinger);
    }
    player_.release(player_.random().between(kFirstFinger, kSecondFinger));
    player_.release(kFirstFinger);
    player_.release(kSecondFinger);
}

void Toddler::cancelDrag() {
    if (!press(somewhere(), kFirstFinger)) return;
    player_.moveTo(somewhere(), kFirstFinger);
    player_.cancel(kFirstFinger);
}

void Toddler::holdFingerDown() {
    // While one hold is pending, another is not begun, since there is one deadline and one finger
    // for it.
    if (holdsUntil_ || !press(somewhere(), kRestingFinger)) return;
    holdsUntil_ = player_.seconds() + player_.random().uniform(0, kLongestHoldSeconds);
}

// The parts that the game knows by name are the ones that do something.
std::vector<Vec2> Toddler::things() const {
    std::vector<Vec2> places;
    for (const Node* node : allNodes()) {
        if (!node->name().empty() && node->size() != Size{} && isWithinReach(*node))
            places.push_back(middleOf(*node));
    }
    return places;
}

Vec2 Toddler::somewhere() {
    Random& random = player_.random();
    const std::vector<Vec2> places = things();
    // An empty list must be caught here, before an index is drawn from it.
    if (places.empty() || random.below(kOneInHowManyMiss) == 0) {
        return windowSize().at({random.uniform(), random.uniform()});
    }
    return places[random.below(static_cast<int>(places.size()))];
}

bool Toddler::isAllowed(Vec2 point) const {
    // Behind a curtain lies the next screen, which is not this level's to play with.
    return range_ == Range::Anywhere || (!isOnMenu(point) && screens().getCurrentScene() != SCENE_MAP);
}

// Checks only where a finger comes down; later moves are not checked. On false no finger is down,
// and the caller must stop.
bool Toddler::press(Vec2 point, int finger) {
    if (!isAllowed(point)) return false;
    player_.press(point, finger);
    return true;
}

}  // namespace babbelwin
