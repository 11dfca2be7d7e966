/*
 * Swaps a node's children for a still picture of them while an effect plays, then shows nothing.
 * `play` stores the effect and drops the old picture when the action starts, and its steps pass on
 * the progress. `drawTree` reads both, and takes a new picture when it first needs one.
 */
#include "engine/render/grid_node.h"

#include <algorithm>
#include <utility>

#include "engine/render/canvas.h"

namespace babbelwin {
namespace {

// The part of the tiled fade's time that one tile takes.
constexpr float kTileShare = 0.35F;

void drawFadingTiles(Canvas& canvas, Texture& picture, float progress, int columns, int rows) {
    const Size page = picture.size();
    const Size share{1 / static_cast<float>(columns), 1 / static_cast<float>(rows)};
    // At least 1, as a single tile would divide by 0.
    const auto lastDiagonal = static_cast<float>(std::max(columns + rows - 2, 1));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The last diagonal starts at 0.65, which leaves it its full 0.35. With 4 columns and
            // 3 rows, tile (1, 0) starts at 0.13 and is gone by 0.48.
            const float startsAt = static_cast<float>(column + row) / lastDiagonal * (1 - kTileShare);
            const float gone = std::clamp((progress - startsAt) / kTileShare, 0.0F, 1.0F);
            const float left = 1 - gone * gone;
            const Rect uv{share.at({static_cast<float>(column), static_cast<float>(row)}), share};
            const Size tile{page.width * share.width, page.height * share.height};
            // Opaque until half the tile's side is left.
            const DrawState state{.toWindow = {}, .alpha = std::min(2 * left, 1.0F)};
            canvas.drawPicture(picture, state, Rect::around(page.at(uv.middle()), tile * left), kWhite, uv);
        }
    }
}

}  // namespace

Action GridNode::play(float seconds, Effect effect) {
    return tween(seconds, [effect = std::move(effect)](Node& grid) -> TweenStep {
        grid.as<GridNode>().effect_ = effect;
        grid.as<GridNode>().picture_.reset();
        return [](Node& node, float progress) { node.as<GridNode>().progress_ = progress; };
    });
}

void GridNode::drawTree(Canvas& canvas, const DrawState& state) {
    if (!effect_) {
        Node::drawTree(canvas, state);
    } else if (progress_ < 1) {
        if (!picture_) picture_ = Texture::fromImage(canvas.capture([&] { Node::drawTree(canvas, state); }));
        effect_(canvas, *picture_, progress_);
    } else {
        // `effect_` stays set, so the children stay hidden.
        picture_.reset();
    }
}

Action fadeTilesToTopRight(float seconds, int columns, int rows) {
    return GridNode::play(seconds, [=](Canvas& canvas, Texture& picture, float progress) {
        drawFadingTiles(canvas, picture, progress, columns, rows);
    });
}

}  // namespace babbelwin
