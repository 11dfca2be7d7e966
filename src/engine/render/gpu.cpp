#include "engine/render/gpu.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace babbelwin {
namespace {

// A software rasteriser spends more on changing textures than on drawing small pictures, so they share pages.
// Taller ones would leave too much of a page empty, and a larger page takes a frame in play too long to make.
constexpr int kPageSide = 1024;
constexpr int kLargestOnAPage = 384;
// Around each picture on a page, a copy of its edge, so that filtering at the edge sees what it would see
// with a texture of its own.
constexpr int kBorder = 1;
// Offscreen, the window only holds the GL context, and a picture of the display's size stands in for it.
constexpr int kOffscreenWindowSide = 16;

[[noreturn]] void fail(const std::string& what) {
    throw Error(what + ": " + SDL_GetError());
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Rect wholePixels(const Rect& rect) {
    const int x = whole(rect.left());
    const int y = whole(rect.bottom());
    return {x, y, whole(rect.right()) - x, whole(rect.top()) - y};
}

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void askFor(const GlAttributes& attributes) {
    SDL_GL_ResetAttributes();
    for (const auto& [attribute, value] : {std::pair{SDL_GL_RED_SIZE, attributes.redBits},
                                           {SDL_GL_GREEN_SIZE, attributes.greenBits},
                                           {SDL_GL_BLUE_SIZE, attributes.blueBits},
                                           {SDL_GL_ALPHA_SIZE, attributes.alphaBits},
                                           {SDL_GL_DEPTH_SIZE, attributes.depthBits},
                                           {SDL_GL_STENCIL_SIZE, attributes.stencilBits},
                                           {SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0},
                                           {SDL_GL_MULTISAMPLESAMPLES, attributes.samples}}) {
        SDL_GL_SetAttribute(attribute, value);
    }
}

Image framed(const Image& picture) {
    Image frame = Image::blank(picture.width + 2 * kBorder, picture.height + 2 * kBorder);
    const auto rowBytes = static_cast<std::size_t>(picture.bytesPerRow());
    const auto pixelBytes = Image::kChannels;
    for (int y = 0; y < frame.height; ++y) {
        const int from = std::clamp(y - kBorder, 0, picture.height - 1);
        const std::uint8_t* source = &picture.rgba[static_cast<std::size_t>(from) * rowBytes];
        std::uint8_t* row = &frame.rgba[static_cast<std::size_t>(y) * frame.bytesPerRow()];
        std::copy_n(source, rowBytes, row + kBorder * pixelBytes);
        std::copy_n(source, pixelBytes, row);
        std::copy_n(source + rowBytes - pixelBytes, pixelBytes, row + rowBytes + kBorder * pixelBytes);
    }
    return frame;
}

// Bringing video down after the last window unloads the GL driver's libraries, and they do not survive being
// loaded and unloaded a thousand times in one process. Nothing else in an offscreen process needs them gone.
void keepForTheProcess() {
    [[maybe_unused]] static const bool kept = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to draw on");
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            fail("cannot load OpenGL");
        }
        return true;
    }();
}

// SDL keeps a little for each thread that calls it, such as its last error and the current GL context, and
// frees it when the thread ends only for the threads that it starts itself.
class SdlThreadState {
public:
    SdlThreadState() = default;
    SdlThreadState(const SdlThreadState&) = delete;
    SdlThreadState& operator=(const SdlThreadState&) = delete;
    ~SdlThreadState() { SDL_TLSCleanup(); }
};

void freeSdlStateWhenThisThreadEnds() {
    thread_local const SdlThreadState state;
}

}  // namespace

Video::Video(Driver driver) {
    if (driver == Driver::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
        keepForTheProcess();
    } else {
        // Left to choose, SDL falls back on a driver that shows nothing; and Wayland, when absent, complains.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Gpu::Gpu(const WindowRequest& request) : video_(request.driver) {
    askFor(request.attributes);
    const bool offscreen = request.driver == Video::Driver::Offscreen;
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (request.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const Size windowSize = offscreen ? Size{kOffscreenWindowSide, kOffscreenWindowSide} : request.size;
    window_.reset(SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   whole(windowSize.width), whole(windowSize.height), flags));
    if (!window_) fail("cannot open a window");

    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 vsync = request.driver == Video::Driver::Desktop ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_.reset(
        SDL_CreateRenderer(window(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &limits_) != 0) fail("cannot draw with OpenGL");
    context_ = SDL_GL_GetCurrentContext();
    if (offscreen) resize(request.size);
}

void Gpu::holdContext() {
    if (context_ == nullptr || SDL_GL_GetCurrentContext() == context_) return;
    if (SDL_GL_MakeCurrent(window(), context_) != 0) fail("cannot draw on this thread");
}

void Gpu::releaseContext() {
    if (context_ != nullptr && SDL_GL_GetCurrentContext() == context_) SDL_GL_MakeCurrent(window(), nullptr);
    // A host may make a new thread for each launch.
    freeSdlStateWhenThisThreadEnds();
}

void Gpu::resize(Size size) {
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> frame{
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                          whole(size.width), whole(size.height)),
        SDL_DestroyTexture};
    if (!frame) fail("cannot make a picture to draw the window on");
    drawBatches();
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    frame_ = std::move(frame);
    frameSize_ = size;
}

Size Gpu::pixelSize() const {
    if (frame_) return frameSize_;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Rect Gpu::fit(Size size) const {
    const Size room = pixelSize();
    return Rect::around(room.middle(), size * std::min(room.width / size.width, room.height / size.height));
}

bool Gpu::canHold(const Image& image) const {
    return limits_.max_texture_width == 0 ||
           (image.width <= limits_.max_texture_width && image.height <= limits_.max_texture_height);
}

Ref<GpuPicture> Gpu::makePicture(SDL_TextureAccess access, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (texture == nullptr) fail("cannot make a texture");
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {new GpuPicture{shared_from_this(), {texture, SDL_DestroyTexture}}, [](GpuPicture* picture) {
                picture->gpu->drawBatches();  // one of which may be waiting to draw it
                delete picture;
            }};
}

Ref<GpuPicture> Gpu::upload(const Image& premultiplied) {
    auto picture = makePicture(SDL_TEXTUREACCESS_STATIC, premultiplied.width, premultiplied.height);
    overwrite(*picture, 0, 0, premultiplied);
    return picture;
}

Ref<GpuPlace> Gpu::place(const Image& premultiplied) {
    // Lines of text are long and low, and fill a page's rows well.
    const bool small = !premultiplied.rgba.empty() && premultiplied.height + 2 * kBorder <= kLargestOnAPage &&
                       premultiplied.width + 2 * kBorder <= kPageSide;
    if (small && limits_.max_texture_width >= kPageSide && limits_.max_texture_height >= kPageSide) {
        return share(premultiplied);
    }
    return std::make_shared<GpuPlace>(GpuPlace{upload(premultiplied)});
}

Ref<GpuPlace> Gpu::share(const Image& premultiplied) {
    const Image frame = framed(premultiplied);
    const Room room = roomFor(frame.width, frame.height);
    const Shelves::Spot spot = room.spot;
    overwrite(*room.page->picture, spot.x, spot.y, frame);

    const auto onPage = [](int pixels) { return static_cast<float>(pixels) / kPageSide; };
    const SDL_FRect uv{onPage(spot.x + kBorder), onPage(spot.y + kBorder), onPage(premultiplied.width),
                       onPage(premultiplied.height)};
    return {new GpuPlace{room.page->picture, uv},
            [page = room.page, spot, width = frame.width](GpuPlace* place) {
                page->picture->gpu->drawBatches();  // which may still draw what lies there
                page->shelves.giveBack(spot, width);
                delete place;
            }};
}

Gpu::Room Gpu::roomFor(int width, int height) {
    std::erase_if(pages_, [](const auto& known) { return known.expired(); });
    for (const auto& known : pages_) {
        Ref<SharedPage> page = known.lock();
        if (const auto spot = page->shelves.take(width, height)) return {page, *spot};
    }
    auto page = std::make_shared<SharedPage>(
        SharedPage{makePicture(SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide), Shelves(kPageSide)});
    pages_.push_back(page);
    return {page, page->shelves.take(width, height).value()};
}

void Gpu::overwrite(const GpuPicture& picture, int x, int y, const Image& premultiplied) {
    const SDL_Rect area{x, y, premultiplied.width, premultiplied.height};
    SDL_UpdateTexture(picture.texture.get(), &area, premultiplied.rgba.data(), premultiplied.bytesPerRow());
}

Ref<GpuPicture> Gpu::makeTarget(Size size) {
    return makePicture(SDL_TEXTUREACCESS_TARGET, whole(size.width), whole(size.height));
}

void Gpu::aimAt(const GpuPicture* target, const Rect& viewport) {
    drawBatches();
    SDL_SetRenderTarget(renderer_.get(), target != nullptr ? target->texture.get() : frame_.get());
    const SDL_Rect pixels = wholePixels(viewport);
    SDL_RenderSetViewport(renderer_.get(), &pixels);
}

void Gpu::clipTo(const Rect& inViewport) {
    clip_ = wholePixels(inViewport);
}

void Gpu::clear(Uint8 alpha) {
    drawBatches();
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, alpha);
    SDL_RenderClear(renderer_.get());
}

void Gpu::addTriangles(const GpuPicture& picture, bool blended, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices) {
    batches_.add({picture.texture.get(), blended, clip_}, vertices, indices);
}

void Gpu::hide(const Rect& inViewport) {
    batches_.dropWithin(inViewport, clip_);
}

void Gpu::drawBatches() {
    for (const auto& [look, bounds, vertices, indices] : batches_.all()) {
        SDL_RenderSetClipRect(renderer_.get(), &look.clip);
        SDL_SetTextureBlendMode(look.texture, look.blended ? premultipliedBlending() : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_.get(), look.texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
    batches_.clear();
}

void Gpu::submit() {
    drawBatches();
    SDL_RenderFlush(renderer_.get());
}

void Gpu::present() {
    drawBatches();
    SDL_RenderPresent(renderer_.get());
}

Image Gpu::read(Size size) {
    // Where the context cannot be made current, SDL would draw nothing and read an old buffer of its own
    // without a word.
    holdContext();
    drawBatches();
    if (SDL_RenderFlush(renderer_.get()) != 0) fail("cannot draw the picture");
    Image image = Image::blank(whole(size.width), whole(size.height));
    const SDL_Rect area{0, 0, image.width, image.height};
    if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.bytesPerRow()) != 0) {
        fail("cannot read the picture back");
    }
    return image;
}

}  // namespace babbelwin
