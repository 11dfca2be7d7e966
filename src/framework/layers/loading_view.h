#pragma once

#include "engine/render/grid_node.h"

namespace babbelwin {

// The curtain between two screens. It fades in, and takes every touch until it has tiled away.
class LoadingView : public GridNode {
public:
    void onClear();

protected:
    void onEnter() override;

private:
    Node& fadeIn(std::string_view picture);
};

}  // namespace babbelwin
