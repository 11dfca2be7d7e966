#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace babbelwin {

class Texture;

// Draws its children plainly until a grid effect runs on it. Then they are caught, as they look at that
// moment, in a window-sized picture, which the effect draws in its own way. An effect that has ended leaves
// nothing to see.
class GridNode : public Node {
public:
    using Effect = std::function<void(Canvas&, Texture& picture, float progress)>;

    // An action that plays `effect` on the grid node that runs it.
    static Action play(float seconds, Effect effect);

protected:
    void drawTree(Canvas& canvas, const DrawState& state) override;

private:
    Effect effect_;
    float progress_ = 0;
    Ref<Texture> picture_;
};

// Actions for a grid node: `grid.run(pageTurn(3, 15, 10))`.

// Peels the picture off from its bottom-right corner, like a page. It has all but left the window by half
// time. The finer the grid, the rounder the curl.
Action pageTurn(float seconds, int columns, int rows);
// Tiles shrink away in a wave from the bottom-left corner.
Action fadeTilesToTopRight(float seconds, int columns, int rows);

}  // namespace babbelwin
