#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "framework/motions.h"

// The motions that recur in the levels, beside the framework's pulse, spin, squash and bump.
namespace babbelwin {

// To one angle and then to its opposite, `seconds` each way, for ever.
Action rock(float degrees, float seconds);
// Dims to `opacity` and back, half a second each way, for ever.
Action blink(int opacity);
// A hint that blinks three times and then fades away.
Action blinkAndFade();

// The quick squash of a thing that is put down.
Action plop();
// Three of them and a rest: a thing that asks to be picked up.
Action wiggle();
// A plop, and then a little jump to `place`.
Action hopTo(Vec2 place);

// A random point, in whole units.
Vec2 anywhereIn(Size area);
// From where the node is now, at the pace of an insect or a bubble.
Action strollTo(const Node& node, Vec2 target);

// Where things wait beside the layout.
inline constexpr float kOffStageLeft = -500;
inline constexpr float kOffStageRight = 1500;
inline constexpr float kSlideInSeconds = 0.5F;

// Puts a part at `x`, and answers with the place that it had.
Vec2 putOffStage(Node& node, float x);
// After `wait` seconds, slides a part to its place.
void slideHome(Node& node, Vec2 home, std::function<void()> onArrival = {}, float wait = 0);
// The two in one.
void slideIn(Node& node, float fromX, std::function<void()> onArrival = {}, float wait = 0);
// Sideways to `x`, as quickly as things slide in.
Action slideAway(const Node& node, float x);
// `x`, or as much further from the part's place as it takes to keep it out of a wide window.
float beyondWindow(const Node& node, float x);

// The working end of a dragged tool, in the window: `fraction` of the copy's size away from the finger.
Vec2 hotSpot(const Touch& touch, const Node& copy, Vec2 fraction);

}  // namespace babbelwin
