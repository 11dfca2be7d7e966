/*
 * Turns pictures and triangles, placed in window coordinates with y upwards, into SDL vertices in
 * pixels with y downwards, and hands them to the Gpu to be batched. The current surface holds the
 * target, the viewport and the clip; clipped and capture change it around their callback and then
 * put it back. A frame starts with beginFrame, which aims at the window and clears it. Without a
 * Gpu nothing is drawn, but the clip is still kept.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/pixels.h"

namespace babbelwin {
namespace {

// Up to this many pixels, the art's second pixel a unit would not be seen.
constexpr Size kLargestCoarseWindow{1280, 800};
// A picture is cut down to the window and this much more, which hides the rounding of huge scales.
constexpr float kCropMargin = 64;
// Corners 1 and 2, the bottom right and the top left, are the edge that both triangles share.
constexpr std::array kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr float kLeastClipPixels = 1;

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {
        {rect.origin, {rect.right(), rect.bottom()}, {rect.left(), rect.top()}, {rect.right(), rect.top()}}};
}

// The map that takes one rectangle to another.
Transform mapping(const Rect& from, const Rect& to) {
    // `from` needs a width and a height, as both are divisors. While the origin is zero, apply
    // only scales, which gives the shift: from 10..20 to 0..1, the scale is 0.1 and the shift 0 -
    // 1 = -1.
    Transform map{{to.size.width / from.size.width, 0}, {0, to.size.height / from.size.height}, {}};
    map.origin = to.origin - map.apply(from.origin);
    return map;
}

// With premultiplied colours, light that covers nothing is light that is added.
SDL_Color colorOf(const Vertex& vertex, Blend blend) {
    const float alpha = std::clamp(vertex.alpha, 0.0F, 1.0F);
    const auto faded = [alpha](int value) {
        return static_cast<Uint8>(std::lrint(static_cast<float>(value) * alpha));
    };
    // Blending keeps 1 - alpha of what lies behind, so alpha 0 keeps it all and adds the tint. A
    // tint of 200 at alpha 0.5 gives 100.
    return {faded(vertex.tint.r), faded(vertex.tint.g), faded(vertex.tint.b),
            faded(blend == Blend::Additive ? 0 : kOpaque)};
}

}  // namespace

Canvas::Canvas(Size size, Ref<Gpu> gpu) : size_(size), gpu_(std::move(gpu)), surface_(surfaceOf(nullptr)) {
    beginFrame();
}

void Canvas::beginFrame() {
    if (!gpu_) return;
    aimAt(windowSurface());
    const Size pixels = surface_.viewport.size;
    coarse_ = pixels.width <= kLargestCoarseWindow.width && pixels.height <= kLargestCoarseWindow.height;
    gpu_->clear(kOpaque);
}

void Canvas::submit() {
    if (gpu_) gpu_->submit();
}

void Canvas::preload(Texture& texture) {
    if (gpu_) texture.prepare(*gpu_, coarse_);
}

void Canvas::drawPicture(Texture& texture, const DrawState& state, const Rect& area, Color tint,
                         const Rect& uv) {
    // A transform that flattens the picture has no inverse, which the cropping below needs.
    if (!gpu_ || area.isEmpty() || !std::isnormal(state.toWindow.determinant())) return;
    if (!state.toWindow.apply(area).overlaps(surface_.clip) || !texture.prepare(*gpu_, coarse_)) return;

    // A software rasteriser pays for every pixel, so the picture's clear border is left out.
    const Rect reach{
        surface_.clip.origin - Vec2{kCropMargin, kCropMargin},
        {surface_.clip.size.width + 2 * kCropMargin, surface_.clip.size.height + 2 * kCropMargin}};
    // All three areas are brought into the node's coordinates: the inked part from uv, the reach
    // from the window.
    const Rect part = area.intersection(mapping(uv, area).apply(texture.inked_))
                          .intersection(state.toWindow.inverse().apply(reach));
    if (part.isEmpty()) return;

    const bool upright = state.toWindow.xAxis.y == 0 && state.toWindow.yAxis.x == 0;
    // Batches that lie wholly beneath an opaque picture need not be drawn. A turned picture may
    // not fill its bounding rectangle, so it hides nothing. This must come before emit, or the
    // picture's own batch could be dropped too.
    if (texture.opaque_ && state.alpha >= 1 && upright) gpu_->hide(inPixels(state.toWindow.apply(part)));

    const Transform toUv = mapping(area, uv);
    std::array<Vertex, 4> quad;
    std::ranges::transform(cornersOf(part), quad.begin(), [&](Vec2 corner) {
        return Vertex{state.toWindow.apply(corner), toUv.apply(corner), tint, state.alpha};
    });
    emit(texture, quad, kQuadIndices, Blend::Normal);
}

void Canvas::drawTriangles(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           Blend blend) {
    if (gpu_ && !indices.empty() && texture.prepare(*gpu_, coarse_)) emit(texture, vertices, indices, blend);
}

void Canvas::emit(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                  Blend blend) {
    const float scale = pixelsPerUnit();
    if (std::min(surface_.clip.size.width, surface_.clip.size.height) * scale < kLeastClipPixels) return;

    // One faded vertex is enough to need blending.
    const bool covers = texture.opaque_ && blend == Blend::Normal &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.alpha >= 1; });
    const GpuPlace& place = *texture.uploaded_;
    std::vector<SDL_Vertex> converted(vertices.size());
    std::ranges::transform(vertices, converted.begin(), [&](const Vertex& vertex) {
        // The clamp keeps a picture on a shared page from showing its neighbours.
        const SDL_FPoint uv{std::clamp(vertex.uv.x, 0.0F, 1.0F), std::clamp(1 - vertex.uv.y, 0.0F, 1.0F)};
        // In a window 600 units high, at two pixels a unit, y = 500 lands (600 - 500) * 2 = 200
        // pixels from the top.
        return SDL_Vertex{{vertex.position.x * scale, (size_.height - vertex.position.y) * scale},
                          colorOf(vertex, blend),
                          {place.uv.x + uv.x * place.uv.w, place.uv.y + uv.y * place.uv.h}};
    });
    gpu_->addTriangles(*place.picture, !covers, converted, indices);
}

void Canvas::clipped(const Rect& area, const std::function<void()>& paint) {
    const Rect outer = surface_.clip;
    setClip(outer.intersection(area));
    paint();
    setClip(outer);
}

Rect Canvas::visibleArea() const {
    return surface_.clip;
}

// The target is not kept as a texture: Mesa's software driver would stall in every frame that drew it.
Image Canvas::capture(const std::function<void()>& paint) {
    if (!gpu_) return Image::blank(static_cast<int>(size_.width), static_cast<int>(size_.height));
    // The whole surface is remembered, clip included, so a capture may run inside another or
    // inside clipped.
    const Surface outer = surface_;
    const Ref<GpuPicture> target = gpu_->makeTarget(size_);
    aimAt(surfaceOf(target));
    gpu_->clear(0);
    paint();
    // The pixels come from the current target, so they are read before drawing is aimed back.
    Image image = gpu_->read(size_);
    aimAt(outer);
    unpremultiply(image);
    return image;
}

Canvas::Surface Canvas::windowSurface() const {
    // 800 x 600 units in a window of 1600 x 900 pixels get a viewport of 1200 x 900, which is 1.5
    // pixels a unit.
    return {nullptr, gpu_->fit(size_), {{}, size_}};
}

Canvas::Surface Canvas::surfaceOf(const Ref<GpuPicture>& target) const {
    // One pixel a unit, whatever the window's scale.
    return {target, {{}, size_}, {{}, size_}};
}

void Canvas::aimAt(Surface surface) {
    if (gpu_) gpu_->aimAt(surface.target.get(), surface.viewport);
    surface_ = std::move(surface);
    // The new surface must be in place by now, because inPixels takes its scale from the viewport.
    setClip(surface_.clip);
}

void Canvas::setClip(const Rect& clip) {
    surface_.clip = clip;
    if (gpu_) gpu_->clipTo(inPixels(clip));
}

Rect Canvas::inPixels(const Rect& inWindow) const {
    const float scale = pixelsPerUnit();
    // The origin becomes the top-left corner, hence the top edge is used and not the bottom one.
    return {Vec2{inWindow.left(), size_.height - inWindow.top()} * scale, inWindow.size * scale};
}

}  // namespace babbelwin
