#pragma once

#include "engine/render/image.h"
#include "engine/scene/geometry.h"

// What happens to an image on its way to the GPU, and back.
namespace babbelwin {

// The GPU's colours are multiplied by their alpha, so that clear pixels never tint an edge.
void premultiply(Image& image);
void unpremultiply(Image& image);

// Each pixel is the mean of four, which for premultiplied drawings is what drawing them smaller would give.
Image halved(const Image& image);
// At most `longestSide` pixels wide and high, in the same proportions. Each pixel is the mean of those that
// it covers, weighed by how much of each, and its colour also by their alpha.
Image shrunk(Image image, int longestSide);

// A PNG or JPEG file's pixels, premultiplied and perhaps halved. Nothing if it is damaged.
std::optional<Image> decodeForGpu(std::string_view bytes, bool halve);

bool isOpaque(const Image& image);
// The box, in uv, outside which the image is clear, with the margin that filtering reaches into.
Rect inkedPart(const Image& image);

}  // namespace babbelwin
