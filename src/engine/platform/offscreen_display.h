#pragma once

#include "engine/platform/display.h"
#include "engine/render/canvas.h"

namespace babbelwin {

// A display without a window, open from the start. Unless it `draws`, it needs no OpenGL and decodes none of
// the art, and its pictures are blank.
class OffscreenDisplay : public Display {
public:
    // `safeInset` is the width of a notch on the left and on the right.
    OffscreenDisplay(Size size, bool draws, float safeInset = 0);

    bool isOpen() const override { return true; }
    void open(const std::string& /*title*/, const GlAttributes& /*attributes*/) override {}
    Size size() const override { return size_; }
    Rect safeArea() const override;

    Canvas& canvas() override { return canvas_; }
    void beginFrame() override { canvas_.beginFrame(); }
    // Waits for the rasteriser, as a window would.
    void endFrame() override;

    // The last frame.
    Image screenshot();
    // For the next engine, while none uses the display. Its window and GL context stay.
    void resize(Size size);
    // At the end of a host's call, so that the next may come from another thread: a thread that has drawn
    // holds the GL context until it lets it go, even while it waits or once it has ended.
    void releaseThread();

private:
    Size size_;
    float safeInset_;
    Ref<Gpu> gpu_;
    Canvas canvas_;
};

}  // namespace babbelwin
