#include "engine/render/render_texture.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace babbelwin {
namespace {

Canvas& displayCanvas() {
    return Engine::current().backends().display->canvas();
}

}  // namespace

void RenderTexture::capture(const std::vector<Node*>& nodes) {
    Canvas& canvas = displayCanvas();
    Ref<Texture> picture = texture();
    canvas.drawInto(picture, [&] {
        for (Node* node : nodes) {
            const Node* above = node->parent();
            node->visit(canvas, {above != nullptr ? above->toWindowTransform() : Transform{}});
        }
    });
    setTexture(picture);
}

bool RenderTexture::printSaveToFile(const std::filesystem::path& path) {
    return texture() && displayCanvas().read(*texture()).save(path);
}

}  // namespace babbelwin
