#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <string>

#include "engine/platform/display.h"
#include "engine/render/batches.h"
#include "engine/render/image.h"
#include "engine/render/shelves.h"
#include "engine/scene/handles.h"

// The SDL side of drawing, for the canvas and the displays. The game never includes this.
namespace babbelwin {

class Gpu;

// Premultiplied pixels on the GPU, which it keeps alive.
struct GpuPicture {
    Ref<Gpu> gpu;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture;
};

// Where a picture lies: on a texture of its own, or on part of a page that small pictures share.
struct GpuPlace {
    Ref<GpuPicture> picture;
    SDL_FRect uv{0, 0, 1, 1};  // from the texture's top-left corner
};

// Keeps SDL's video running. An Error if there is no display. Offscreen, video and the GL driver stay up from
// the first on until the process ends.
class Video {
public:
    enum class Driver { Desktop, Offscreen };

    explicit Video(Driver driver);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

struct WindowRequest {
    Video::Driver driver = Video::Driver::Desktop;
    std::string title = {};
    Size size = {};
    GlAttributes attributes = {};
    bool fullscreen = false;
};

// A window and its renderer. Coordinates are pixels from the top-left corner. Offscreen, a picture stands for
// the window, so that its size can change.
class Gpu : public std::enable_shared_from_this<Gpu> {
public:
    explicit Gpu(const WindowRequest& request);

    // Offscreen only. What the window shows is lost.
    void resize(Size size);

    SDL_Window* window() const { return window_.get(); }
    Size pixelSize() const;
    // The largest centred part of the window that has the shape of `size`.
    Rect fit(Size size) const;

    bool canHold(const Image& image) const;
    // On a texture of its own, which `overwrite` can fill.
    Ref<GpuPicture> upload(const Image& premultiplied);
    // A small picture shares a page with others, so that they are drawn together.
    Ref<GpuPlace> place(const Image& premultiplied);
    // Fills a part, from its top-left corner on, that nothing has been drawn with yet.
    void overwrite(const GpuPicture& picture, int x, int y, const Image& premultiplied);
    Ref<GpuPicture> makeTarget(Size size);

    // A null target is the window.
    void aimAt(const GpuPicture* target, const Rect& viewport);
    void clipTo(const Rect& inViewport);
    void clear(Uint8 alpha);

    // They are drawn no later than the next `submit`.
    void addTriangles(const GpuPicture& picture, bool blended, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices);
    // Says that an area is about to be painted over, so that what waits to be drawn there need not be.
    void hide(const Rect& inViewport);
    void submit();
    void present();
    // From the viewport's corner; waits until all is drawn. An Error if it could not be drawn on this thread.
    Image read(Size size);

    // The GL context is current on one thread at a time, and SDL makes it current on the thread that draws.
    // Another thread can take it only once this one has released it.
    void releaseContext();

private:
    struct SharedPage {
        Ref<GpuPicture> picture;
        Shelves shelves;
    };

    Ref<GpuPlace> share(const Image& premultiplied);
    struct Room {
        Ref<SharedPage> page;
        Shelves::Spot spot;
    };

    // On a page that has room, or a new one.
    Room roomFor(int width, int height);
    Ref<GpuPicture> makePicture(SDL_TextureAccess access, int width, int height);
    void drawBatches();
    // On this thread: an Error if another holds it.
    void holdContext();

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr, SDL_DestroyRenderer};
    SDL_RendererInfo limits_{};
    // The renderer's, which it made current on the thread that made it.
    SDL_GLContext context_ = nullptr;
    // Offscreen, what is drawn on the window goes here.
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> frame_{nullptr, SDL_DestroyTexture};
    Size frameSize_;

    // A clip waits with the triangles. Were they drawn now, a glyph added later to their atlas would have to
    // wait for the rasteriser.
    SDL_Rect clip_{};
    Batches batches_;
    // Each lives as long as a picture on it.
    std::vector<std::weak_ptr<SharedPage>> pages_;
};

}  // namespace babbelwin
