#pragma once

#include "engine/actions/action.h"

namespace babbelwin {

// To one scale and then to the other, `seconds` each way, for ever.
inline Action pulse(float first, float second = 1, float seconds = 0.5F, Ease ease = Ease::Linear) {
    return forever(sequence({scaleTo(seconds, first, ease), scaleTo(seconds, second, ease)}));
}

// Clockwise, for ever.
inline Action spin(float secondsPerTurn) {
    constexpr float kWholeTurn = 360;
    return forever(rotateBy(secondsPerTurn, kWholeTurn));
}

// Wide, tall and back to `rest`, `seconds` each. `wide` and `tall` are factors of `rest`.
inline Action squash(float seconds, Vec2 wide, Vec2 tall, Vec2 rest = {1, 1}) {
    return sequence({scaleTo(seconds, {wide.x * rest.x, wide.y * rest.y}),
                     scaleTo(seconds, {tall.x * rest.x, tall.y * rest.y}), scaleTo(seconds, rest)});
}

// Up to `factor` times `rest` and back, springing, `seconds` each way.
inline Action bump(float seconds, float factor, float rest) {
    return sequence({scaleTo(seconds, factor * rest, Ease::BackOut), scaleTo(seconds, rest, Ease::BackOut)});
}

}  // namespace babbelwin
