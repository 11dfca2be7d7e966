#pragma once

#include <optional>

#include "engine/platform/display.h"
#include "engine/render/canvas.h"
#include "engine/render/gpu.h"

namespace babbelwin {

// A real window. The game's picture keeps its size and shape, and is scaled to fit.
class WindowDisplay : public Display {
public:
    // An Error if the machine has no display.
    WindowDisplay(std::optional<Size> size, bool fullscreen);

    bool isOpen() const override { return gpu_ != nullptr; }
    void open(const std::string& title, const GlAttributes& attributes) override;
    Size size() const override { return size_; }
    Rect safeArea() const override { return {{}, size_}; }

    Canvas& canvas() override { return canvas_; }
    void beginFrame() override { canvas_.beginFrame(); }
    void endFrame() override { gpu_->present(); }

    bool isMinimised() const;
    Size pixelSize() const;
    // From the window's pixels, which start top left, to the game's coordinates.
    Vec2 toGame(Vec2 pixel) const;

private:
    Video video_{Video::Driver::Desktop};
    Size size_;
    bool fullscreen_;
    Ref<Gpu> gpu_;
    Canvas canvas_;
};

}  // namespace babbelwin
