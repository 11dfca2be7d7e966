#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace babbelwin {

class Texture;

// A picture that fills the node's content box. Its anchor starts in the middle.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view file);
    explicit Sprite(Ref<Texture> texture);

    // Both give the content box the new picture's size.
    void setPicture(std::string_view file);
    void setTexture(Ref<Texture> texture);
    // Null while the sprite has no picture.
    const Ref<Texture>& texture() const { return texture_; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    Ref<Texture> texture_;
};

}  // namespace babbelwin
