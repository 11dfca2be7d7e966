#pragma once

#include <span>
#include <vector>

#include "engine/render/canvas.h"

namespace babbelwin {

// Gathers polygons, to draw them with one picture.
class Mesh {
public:
    // The corners of a convex polygon, in order.
    void addPolygon(std::span<const Vertex> corners) {
        const auto first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), corners.begin(), corners.end());
        for (int last = first + 2; last < static_cast<int>(vertices_.size()); ++last) {
            indices_.insert(indices_.end(), {first, last - 1, last});
        }
    }

    void draw(Canvas& canvas, Texture& texture, Blend blend = Blend::Normal) const {
        if (!indices_.empty()) canvas.drawTriangles(texture, vertices_, indices_, blend);
    }

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace babbelwin
