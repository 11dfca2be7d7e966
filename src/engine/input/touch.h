#pragma once

#include <functional>
#include <optional>

#include "engine/scene/geometry.h"

namespace babbelwin {

// One finger, in window coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;  // where it was at its last event
    Vec2 start;     // where it came down
    // Set on a cancel that the game makes itself (`Input::withdrawFingers`): what the finger was pressed for
    // must not happen, while a cancel from the host may still count as a lift.
    bool withdrawn = false;

    Vec2 delta() const { return location - previous; }
};

// Listens while its node is in the scene and not paused, visible or not. A finger that it has claimed is
// followed to its end even through a pause, so that no drag is ever left hanging.
struct TouchListener {
    std::function<bool(const Touch&)> began = {};  // true claims the finger
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    std::function<void(const Touch&)> cancelled = {};
    // Fixed priorities are asked first, lowest first; the others follow from the top of the scene down.
    std::optional<int> priority = {};
    bool swallows = true;  // nobody after it is asked about a finger that it claims
};

enum class Key { Back, Other };

}  // namespace babbelwin
