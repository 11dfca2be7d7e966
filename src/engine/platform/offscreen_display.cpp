/*
 * Backs a display with an optional Gpu that it shares with its canvas; without one, the steps that
 * need the driver are skipped.
 */
#include "engine/platform/offscreen_display.h"

#include "engine/render/gpu.h"

namespace babbelwin {
namespace {

constexpr GlAttributes kTrueColor{.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8};

Ref<Gpu> offscreenGpu(Size size) {
    return std::make_shared<Gpu>(
        WindowRequest{.driver = Video::Driver::Offscreen, .size = size, .attributes = kTrueColor});
}

}  // namespace

OffscreenDisplay::OffscreenDisplay(Size size, bool draws, float safeInset)
    : size_(size), safeInset_(safeInset), gpu_(draws ? offscreenGpu(size) : nullptr), canvas_(size, gpu_) {}

Rect OffscreenDisplay::safeArea() const {
    return {{safeInset_, 0}, {size_.width - 2 * safeInset_, size_.height}};
}

void OffscreenDisplay::endFrame() {
    // Reading back a single pixel is enough: its value cannot be returned before the frame is
    // drawn.
    if (gpu_) gpu_->read({1, 1});
}

void OffscreenDisplay::resize(Size size) {
    if (size == size_) return;
    // This comes first, since the new canvas fits itself to the Gpu's frame and clears it as soon
    // as it is constructed.
    if (gpu_) gpu_->resize(size);
    size_ = size;
    canvas_ = Canvas(size_, gpu_);
}

void OffscreenDisplay::releaseThread() {
    if (gpu_) gpu_->releaseContext();
}

Image OffscreenDisplay::screenshot() {
    if (gpu_) return gpu_->read(size_);
    return Image::blank(static_cast<int>(size_.width), static_cast<int>(size_.height));
}

}  // namespace babbelwin
