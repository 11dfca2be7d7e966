#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace babbelwin {

// Scales and places a layout in the window, in one of the ways that the game does.
// An unknown way is an Error.
void fitToWindow(Node& layout, std::string_view way);

}  // namespace babbelwin
