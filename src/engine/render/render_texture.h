#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/sprite.h"

namespace babbelwin {

// A window-sized picture of some nodes, itself a sprite.
class RenderTexture : public Sprite {
public:
    // Draws them now, in this order, in place of the last picture.
    void capture(const std::vector<Node*>& nodes);
    // The extension, ".png" or ".jpg", decides the encoding. False if no whole file was written.
    [[nodiscard]] Written printSaveToFile(const std::filesystem::path& path,
                                          Existing existing = Existing::Replace) const;

private:
    Image image_;
};

}  // namespace babbelwin
