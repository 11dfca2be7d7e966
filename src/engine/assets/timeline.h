#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace babbelwin {

// How one property of one node changes over time. It repeats after its last key.
struct Track {
    enum class Easing { Smooth, Linear, Step };
    // Gives the node the value that lies `progress` of the way from one key's to another's.
    using Setter = std::function<void(Node&, std::size_t from, std::size_t to, float progress)>;

    Weak<Node> node;
    std::vector<float> keyTimes;  // in order; at least one
    Easing easing = Easing::Smooth;
    float phase = 0;  // seconds that it is ahead
    Setter set;

    void showAt(double seconds) const;
};

// The tracks of a layout. Those whose nodes have gone are passed over.
struct Timeline {
    std::vector<Track> tracks;

    // The length of the longest track.
    float seconds() const;
    void showAt(double seconds) const;
};

}  // namespace babbelwin
