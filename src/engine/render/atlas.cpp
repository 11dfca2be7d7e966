/*
 * Packs pictures from left to right in rows, each new row starting below the tallest picture of
 * the one before.
 */
#include "engine/render/atlas.h"

#include <algorithm>

namespace babbelwin {

std::optional<Rect> Atlas::add(const Image& image) {
    if (x_ + image.width > kSide) {
        x_ = 0;
        rowTop_ = rowBottom_;
    }
    const int bottom = rowTop_ + image.height;
    if (image.width > kSide || bottom > kSide) return {};

    const auto share = [](int pixels) { return static_cast<float>(pixels) / kSide; };
    // Rows count down from the top, uv up from the bottom: a first picture 64 pixels high has its
    // lower edge at 1 - 64 / 512 = 0.875.
    const Rect uv{{share(x_), 1 - share(bottom)}, {share(image.width), share(image.height)}};
    texture_->paste(image, x_, rowTop_);
    x_ += image.width;
    rowBottom_ = std::max(rowBottom_, bottom);
    return uv;
}

}  // namespace babbelwin
