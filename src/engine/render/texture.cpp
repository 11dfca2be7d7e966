/*
 * Keeps a picture's source until prepare is called, which then uploads the pixels from memory or
 * decodes the file. Pixels from memory are let go once uploaded, while a file is read again when
 * the GPU changes or a finer copy is wanted. Patches go last, over whatever is uploaded by then.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/platform/files.h"
#include "engine/render/gpu.h"
#include "engine/render/pixels.h"

namespace babbelwin {
namespace {

constexpr float kArtPixelsPerUnit = 2;
constexpr std::size_t kUsualHeaderBytes = 1024;

std::size_t liveTextures = 0;

Size inUnits(int width, int height, float pixelsPerUnit) {
    return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

template <class T>
T unlessDamaged(std::optional<T> result, const std::filesystem::path& path) {
    if (!result) throw Error("the picture " + path.string() + " is damaged");
    return std::move(*result);
}

}  // namespace

Texture::Texture(Size size) : size_(size) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

std::size_t Texture::liveCount() {
    return liveTextures;
}

Ref<Texture> Texture::fromImage(Image image, float pixelsPerUnit) {
    auto texture = std::make_shared<Texture>(inUnits(image.width, image.height, pixelsPerUnit));
    texture->waiting_ = std::move(image);
    return texture;
}

Ref<Texture> Texture::fromFile(std::filesystem::path path, std::string name) {
    auto claimed = Image::measure(readFile(path, kUsualHeaderBytes));
    // The whole file is read only if its first part did not yield a size.
    if (!claimed) claimed = Image::measure(readFile(path));
    const Image::Extent extent = unlessDamaged(claimed, path);
    auto texture = std::make_shared<Texture>(inUnits(extent.width, extent.height, kArtPixelsPerUnit));
    texture->file_ = std::move(name);
    texture->path_ = std::move(path);
    return texture;
}

bool Texture::prepare(Gpu& gpu, bool coarse) {
    // A place on another GPU cannot be drawn from here; dropping it makes a picture with a path
    // decode again below.
    if (uploaded_ && uploaded_->picture->gpu.get() != &gpu) uploaded_ = nullptr;
    if (!waiting_.rgba.empty()) {
        premultiply(waiting_);
        // The exchange empties waiting_, so a later call does not premultiply and upload it again.
        upload(gpu, std::exchange(waiting_, {}));
    } else if (!path_.empty() && (!uploaded_ || (halved_ && !coarse))) {
        // A full copy also serves coarse requests; only a halved one is replaced, when a full one
        // is asked for.
        upload(gpu, unlessDamaged(decodeForGpu(readFile(path_), coarse), path_));
        halved_ = coarse;
    }
    if (!patches_.empty()) uploadPatches(gpu);
    return uploaded_ != nullptr;
}

void Texture::uploadPatches(Gpu& gpu) {
    if (!uploaded_) {
        const Image clear = Image::blank(static_cast<int>(size_.width), static_cast<int>(size_.height));
        uploaded_ = std::make_shared<GpuPlace>(GpuPlace{gpu.upload(clear)});
    }
    for (Patch& patch : std::exchange(patches_, {})) {
        premultiply(patch.image);
        gpu.overwrite(*uploaded_->picture, patch.x, patch.y, patch.image);
    }
}

// Halves the image until the GPU can hold it. size_ stays as it was, so the picture covers the
// same units with fewer pixels.
void Texture::upload(Gpu& gpu, Image premultiplied) {
    while (!gpu.canHold(premultiplied)) premultiplied = halved(premultiplied);
    opaque_ = isOpaque(premultiplied);
    inked_ = inkedPart(premultiplied);
    uploaded_ = gpu.place(premultiplied);
}

}  // namespace babbelwin
