/*
 * Draws nodes through the display's canvas into an image, which is kept for saving while a copy of
 * it becomes the sprite's texture.
 */
#include "engine/render/render_texture.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace babbelwin {

void RenderTexture::capture(const std::vector<Node*>& nodes) {
    setTexture(nullptr);  // a photo does not hold the last one
    Canvas& canvas = Engine::current().backends().display->canvas();
    image_ = canvas.capture([&] {
        for (Node* node : nodes) {
            // visit applies the node's own transform itself, so it is handed the parent's.
            const Node* above = node->parent();
            node->visit(canvas, {above != nullptr ? above->toWindowTransform() : Transform{}});
        }
    });
    setTexture(Texture::fromImage(image_));
}

Written RenderTexture::printSaveToFile(const std::filesystem::path& path, Existing existing) const {
    return image_.save(path, existing);
}

}  // namespace babbelwin
