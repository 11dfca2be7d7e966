#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace babbelwin {

// The root of a layout file's nodes: `create<Layout>("ditu.csb")`. art/README.md has the format.
class Layout : public Node {
public:
    explicit Layout(std::string_view file);

    // Runs the file's timeline, from its start, as an action of this node.
    void playTimeline(bool loop);
    float timelineSeconds() const;
};

}  // namespace babbelwin
