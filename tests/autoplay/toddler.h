#pragma once

#include <optional>
#include <vector>

#include "autoplay/player.h"

namespace babbelwin {

// Input without a plan.
class Toddler {
public:
    enum class Range { OffTheMenu, Anywhere };

    Toddler(Player& player, Range range) : player_(player), range_(range) {}

    // One prank, picked at random.
    void misbehave();
    // Lifts the finger that a prank left down, if its time is up. Call it between moves.
    void tire();

private:
    void tapSomething();
    void dragSomething();
    void scribble();
    void repeatLastGesture();
    void useTwoFingers();
    void cancelDrag();
    void holdFingerDown();
    void snatchAgain();

    std::vector<Vec2> things() const;
    Vec2 somewhere();
    bool isAllowed(Vec2 point) const;
    // Comes down unless that would touch the menu.
    bool press(Vec2 point, int finger);

    Player& player_;
    Range range_;
    std::optional<double> holdsUntil_;
};

}  // namespace babbelwin
