/*
 * Draws a tinted texture over the node's content box. Files and ready textures alike end up in
 * setTexture(), which fits the box to the picture.
 */
#include "engine/scene/sprite.h"

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace babbelwin {

Sprite::Sprite() {
    setAnchor(kMiddleAnchor);
}

Sprite::Sprite(std::string_view file) : Sprite(assets().texture(file)) {}

Sprite::Sprite(Ref<Texture> texture) : Sprite() {
    setTexture(std::move(texture));
}

void Sprite::setPicture(std::string_view file) {
    setTexture(assets().texture(file));
}

void Sprite::setTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    // Without a texture the box keeps its last size, and draw() does nothing.
    if (texture_) setSize(texture_->size());
}

void Sprite::draw(Canvas& canvas, const DrawState& state) {
    if (texture_) canvas.drawPicture(*texture_, state, {{}, size()}, tint());
}

}  // namespace babbelwin
