#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace babbelwin {

// The small picture with which a layout darkens what lies behind it.
inline constexpr std::string_view kVeil = "hui_";  // hui: grey
inline constexpr float kVeilScale = 10000;         // covers any window

// Stretches a veil over any window, and fades it to `opacity`.
inline void spreadVeil(Node& veil, float seconds, int opacity = kOpaque) {
    veil.setScale(kVeilScale);
    veil.run(fadeTo(seconds, opacity));
}

}  // namespace babbelwin
