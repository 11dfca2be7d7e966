#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/game.h"

namespace babbelwin {

struct PlayOptions {
    bool twins = false;
    bool mischief = false;
    std::uint64_t seed = 1;
    std::filesystem::path shots = {};  // the folder for screenshots; none are taken without it
    std::function<void()> step = {};   // in place of the plain step, for measuring
};

// A pair of hands. It may look at the scene, but acts only by touches inside the window and by the back key.
//
// Time passes in every move, and nodes may go meanwhile: across a move keep a point or a Weak, not a
// reference.
class Player {
public:
    explicit Player(Game& game, PlayOptions options = {});

    Game& game() { return game_; }
    const PlayOptions& options() const { return options_; }
    // The player's own dice, so that its choices do not disturb the game's.
    Random& random() { return random_; }
    double seconds() const;

    void step(int steps = 1);
    void wait(double seconds);
    // False if the time ran out first.
    bool waitUntil(const std::function<bool()>& condition, double limitSeconds);

    // Each takes a step. Points are in window coordinates.
    void press(Vec2 point, int finger = 0);
    void moveOnce(Vec2 point, int finger = 0);
    void release(int finger = 0);
    void cancel(int finger = 0);
    void pressBack();
    // One step's travel toward the point; true once the finger is there.
    bool moveToward(Vec2 point, int finger = 0);
    // At the speed of a finger, a move each step.
    void moveTo(Vec2 point, int finger = 0);
    bool isDown(int finger = 0) const { return fingers_.contains(finger); }
    Vec2 fingerAt(int finger = 0) const { return fingers_.at(finger); }
    void releaseAll();

    void tap(Vec2 point, int finger = 0);
    void tap(const Node& node) { tap(middleOf(node)); }
    void drag(Vec2 from, Vec2 to, int finger = 0);
    void drag(const Node& from, const Node& to) { drag(middleOf(from), middleOf(to)); }
    // Taps the node if it is within reach, and says whether it was.
    bool tapIfThere(const Node* node);
    // The points that the main finger went through when it was last down.
    const std::vector<Vec2>& lastGesture() const { return lastGesture_; }

    // Saves the screen as "NN-name.png", the first time that it is asked for under this name.
    void shot(const std::string& name);
    // Ends the run as a failure, with the reason and where the game is.
    [[noreturn]] void giveUp(const std::string& reason);
    void require(bool condition, const std::string& otherwise) {
        if (!condition) giveUp(otherwise);
    }

private:
    void watchDragCopy();

    Game& game_;
    PlayOptions options_;
    Random random_;
    std::map<int, Vec2> fingers_;
    std::vector<Vec2> lastGesture_;
    std::set<std::string> shotsTaken_;
    int stepsWithIdleCopy_ = 0;
};

}  // namespace babbelwin
