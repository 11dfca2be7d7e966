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

// Where things wait beside the layout.
inline constexpr float kOffStageLeft = -500;
inline constexpr float kOffStageRight = 1500;
inline constexpr float kSlideInSeconds = 0.5F;

// Puts a part at `fromX`, and after `wait` seconds slides it back to the place that it had.
void slideIn(Node& node, float fromX, std::function<void()> onArrival = {}, float wait = 0);

// The working end of a dragged tool, in the window: `fraction` of the copy's size away from the finger.
Vec2 hotSpot(const Touch& touch, const Node& copy, Vec2 fraction);

}  // namespace babbelwin
