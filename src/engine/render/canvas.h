#pragma once

#include <functional>
#include <span>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace babbelwin {

struct Vertex {
    Vec2 position;  // in the window
    Vec2 uv;        // (0, 0) is the picture's bottom-left corner, (1, 1) its top-right
    Color tint = kWhite;
    float alpha = 1;
};

enum class Blend { Normal, Additive };

// What nodes draw on.
class Canvas {
public:
    // Fills `area`, given in the node's coordinates, with the part `uv` of a picture.
    void drawPicture(Texture& texture, const DrawState& state, const Rect& area, Color tint = kWhite,
                     const Rect& uv = {{0, 0}, {1, 1}});
    // Three indices make a triangle.
    void drawTriangles(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       Blend blend = Blend::Normal);

    // What `paint` draws is cut to an area of the window, and to any clip around this one.
    void clipped(const Rect& area, const std::function<void()>& paint);
    // The part of the window that drawing can reach now.
    Rect visibleArea() const;

    // What `paint` draws goes into a cleared, window-sized texture instead. `target` is made if it is null.
    void drawInto(Ref<Texture>& target, const std::function<void()>& paint);
    // The pixels of a texture that was drawn into.
    Image read(Texture& target);
};

}  // namespace babbelwin
