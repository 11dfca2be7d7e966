#pragma once

#include "engine/scene/node.h"

namespace babbelwin {

// An overlay with the box, anchor point and name of every named or tagged node below `root`.
// Nodes that are not drawn get a colour of their own.
Ref<Node> makeNodeBoxes(const Node& root);

}  // namespace babbelwin
