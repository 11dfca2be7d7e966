/*
 * Keeps two sizes apart: the game's own, which is fixed at construction, and that of the window in
 * pixels, which may differ. The constructor sets SDL's hints before open makes the window. Until
 * open has run there is no Gpu, and the methods that reach through it must not be called.
 */
#include "desktop/window_display.h"

namespace babbelwin {
namespace {

constexpr Size kUsualSize{1024, 768};
constexpr int kSmallestWindowSide = 120;

Size screenSize() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return kUsualSize;
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

}  // namespace

WindowDisplay::WindowDisplay(std::optional<Size> size, bool fullscreen)
    : size_(size.value_or(fullscreen ? screenSize() : kUsualSize)), fullscreen_(fullscreen) {
    // A child's first click should count, and a touch should not count twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_StopTextInput();
}

void WindowDisplay::open(const std::string& title, const GlAttributes& attributes) {
    gpu_ = std::make_shared<Gpu>(
        WindowRequest{.title = title, .size = size_, .attributes = attributes, .fullscreen = fullscreen_});
    SDL_SetWindowMinimumSize(gpu_->window(), kSmallestWindowSide, kSmallestWindowSide);
    canvas_ = Canvas(size_, gpu_);
}

bool WindowDisplay::isMinimised() const {
    return (SDL_GetWindowFlags(gpu_->window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Size WindowDisplay::pixelSize() const {
    return gpu_->pixelSize();
}

Vec2 WindowDisplay::toGame(Vec2 pixel) const {
    const Rect picture = gpu_->fit(size_);
    // One scale serves both axes. If a 1024 x 768 game is drawn 2048 wide from (0, 32), pixel
    // (1000, 232) is (500, 100) from the top left, and (500, 668) in the game, whose y grows
    // upward.
    const Vec2 fromTopLeft = (pixel - picture.origin) * (size_.width / picture.size.width);
    return {fromTopLeft.x, size_.height - fromTopLeft.y};
}

}  // namespace babbelwin
