#pragma once

#include <functional>
#include <span>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace babbelwin {

class Gpu;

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
    // Without a GPU it takes every call and draws nothing.
    explicit Canvas(Size size = {}, Ref<Gpu> gpu = nullptr);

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

    // What `paint` draws goes into a clear, window-sized image instead. This waits for the driver.
    Image capture(const std::function<void()>& paint);

    // Does now the work that the texture's first drawing would do.
    void preload(Texture& texture);

    // For the display: starts a picture in the middle of its window, as large as fits.
    void beginFrame();
    // Hands what has been drawn so far to the driver.
    void submit();

private:
    // Where drawing goes.
    struct Surface {
        Ref<GpuPicture> target;  // null for the window
        Rect viewport;           // in its pixels
        Rect clip;               // in the game's window coordinates
    };

    void aimAt(Surface surface);
    void setClip(const Rect& clip);
    float pixelsPerUnit() const { return surface_.viewport.size.width / size_.width; }
    Rect inPixels(const Rect& inWindow) const;
    Surface windowSurface() const;
    Surface surfaceOf(const Ref<GpuPicture>& target) const;
    void emit(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Blend blend);

    Size size_;
    Ref<Gpu> gpu_;
    Surface surface_;
    bool coarse_ = false;  // one pixel a design unit is enough
};

}  // namespace babbelwin
