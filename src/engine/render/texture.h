#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"
#include "engine/scene/handles.h"

namespace babbelwin {

// A picture that can be drawn.
class Texture {
public:
    static Ref<Texture> fromImage(Image image, float pixelsPerUnit = 1);

    // In design units.
    Size size() const { return size_; }
    // The name that it was loaded by; empty if it came from memory.
    const std::string& file() const { return file_; }

private:
    Size size_;
    std::string file_;
};

}  // namespace babbelwin
