#pragma once

#include <string>

#include "engine/scene/geometry.h"

namespace babbelwin {

class Canvas;

struct GlAttributes {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

// The surface that the host gives the game.
class Display {
public:
    virtual ~Display() = default;

    virtual bool isOpen() const = 0;
    virtual void open(const std::string& title, const GlAttributes& attributes) = 0;
    // Fixed once open: a resized window scales the picture.
    virtual Size size() const = 0;
    // The part that no notch or rounded corner covers.
    virtual Rect safeArea() const = 0;

    virtual Canvas& canvas() = 0;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
};

}  // namespace babbelwin
