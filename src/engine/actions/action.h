#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

// Actions say what a node does over time:
//
//     spoon.run(sequence({moveTo(0.5F, bowl, Ease::BackOut), delay(1), call([this] { onStir(); })}));
//
// An action is a value: it can be copied, and run on any number of nodes. It starts in the step after
// `run`, reads its start value then, and ends exactly on its target.
namespace babbelwin {

class Node;

// One action as it plays on one node.
struct Playback {
    Node* node = nullptr;
    bool stopped = false;
};

struct Action {
    // Moves on by some seconds. Once it has ended, it answers with those that it did not need.
    using Player = std::function<std::optional<double>(const Playback&, double seconds)>;
    std::function<Player()> start;
};

enum class Ease { Linear, BackIn, BackOut };

Action moveTo(float seconds, Vec2 target, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
Action scaleTo(float seconds, float target, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 target, Ease ease = Ease::Linear);
// Through the plain numbers, not the shorter way round: from 0 to 360 is a whole turn.
Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
Action fadeTo(float seconds, int opacity);
// On a sprite: shows each picture in turn, then the one it had before.
Action showFrames(std::vector<std::string> pictures, float secondsEach);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action placeAt(Vec2 position);
Action show();
Action hide();
Action removeSelf();

// A sequence stops where a callback stops it or removes its node.
Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> parts);
Action repeat(int times, Action body);
Action forever(Action body);

// What the timed actions are made of: `begin` sees the node as the action starts, and returns what to do
// with the progress from 0 to 1.
using TweenStep = std::function<void(Node&, float progress)>;
Action tween(float seconds, std::function<TweenStep(Node&)> begin, Ease ease = Ease::Linear);

}  // namespace babbelwin
