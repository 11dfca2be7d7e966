#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"
#include "engine/scene/handles.h"

namespace babbelwin {

class Gpu;
struct GpuPicture;
struct GpuPlace;

// A picture that can be drawn. Its pixels go to the GPU when a canvas needs them, and are not kept here.
class Texture {
public:
    static Ref<Texture> fromImage(Image image, float pixelsPerUnit = 1);
    // A picture of the art, at two pixels a unit. Only its header is read now.
    static Ref<Texture> fromFile(std::filesystem::path path, std::string name);

    // A clear picture.
    explicit Texture(Size size);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // In design units.
    Size size() const { return size_; }
    // The name that it was loaded by; empty if it came from memory.
    const std::string& file() const { return file_; }

    // For a texture that was made clear, at one pixel a unit: puts an image at `x`, `y` from its top-left
    // corner.
    void paste(Image image, int x, int y) { patches_.push_back({std::move(image), x, y}); }

    // How many textures exist, for finding leaks.
    static std::size_t liveCount();

private:
    friend class Canvas;

    struct Patch {
        Image image;
        int x;
        int y;
    };

    // False if there is nothing to draw. A `coarse` picture of the art has one pixel a unit.
    bool prepare(Gpu& gpu, bool coarse);
    void upload(Gpu& gpu, Image premultiplied);
    void uploadPatches(Gpu& gpu);

    Size size_;
    std::string file_;
    std::filesystem::path path_;
    Image waiting_;               // a picture from memory, until it is uploaded
    std::vector<Patch> patches_;  // likewise
    Ref<GpuPlace> uploaded_;
    Rect inked_{{0, 0}, {1, 1}};  // outside this part, in uv, it is all clear
    bool opaque_ = false;
    bool halved_ = false;
};

}  // namespace babbelwin
