#pragma once

#include "engine/assets/json_value.h"
#include "engine/assets/timeline.h"

namespace babbelwin {

// One track of a layout file. Moves, scales and turns are relative to how the node stands now.
Track readTrack(const JsonValue& source, Node& node);

}  // namespace babbelwin
