#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace babbelwin {

// The small picture with which a layout darkens what lies behind it.
inline constexpr std::string_view kVeil = "hui_";  // hui: grey

// Stretches a veil over any window, and fades it to `opacity`.
inline void spreadVeil(Node& veil, float seconds, int opacity = kOpaque) {
    constexpr float kBeyondAnyWindow = 10000;
    veil.setScale(kBeyondAnyWindow);
    veil.run(fadeTo(seconds, opacity));
}

}  // namespace babbelwin
