#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace babbelwin {

// Many small pictures side by side on one texture, so that they are drawn in one call.
class Atlas {
public:
    static constexpr int kSide = 512;

    // Where the image now lies, in uv; nothing if there is no room. Its outermost pixels should be clear.
    std::optional<Rect> add(const Image& image);
    const Ref<Texture>& texture() const { return texture_; }

private:
    Ref<Texture> texture_ = std::make_shared<Texture>(Size{kSide, kSide});
    // It is filled in rows, from the top left.
    int x_ = 0;
    int rowTop_ = 0;
    int rowBottom_ = 0;
};

}  // namespace babbelwin
