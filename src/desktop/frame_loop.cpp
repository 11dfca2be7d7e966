/*
 * Each round sleeps until the clock's due time, drains the event queue, and then steps and draws
 * the game. If nothing animates or the window is minimised, it blocks until SDL has an event
 * instead. The background state is settled after the queue is drained, so that the choice between
 * playing and blocking rests on the window's latest state.
 */
#include "desktop/frame_loop.h"

#include <thread>

#include "desktop/desktop_host.h"
#include "desktop/window_display.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/application.h"

namespace babbelwin {

FrameLoop::FrameLoop(Engine& engine, Application& application, const WindowDisplay& window,
                     const DesktopHost& host)
    : engine_(engine),
      application_(application),
      window_(window),
      host_(host),
      controls_(window, engine.input()) {}

void FrameLoop::run() {
    while (!isOver()) {
        // With vsync the last frame has done this waiting already.
        std::this_thread::sleep_until(clock_.due());
        takeEvents();
        if (isOver()) break;
        if (engine_.isAnimating() && !inBackground_) {
            playFrame();
        } else {
            // Null leaves the event in the queue, where the next takeEvents finds it.
            SDL_WaitEvent(nullptr);
        }
    }
}

bool FrameLoop::isOver() const {
    return closed_ || host_.wantsToQuit();
}

void FrameLoop::takeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (engine_.isAnimating() && !inBackground_) controls_.handle(event);
    }
    if (window_.isMinimised() != inBackground_) setInBackground(!inBackground_);
}

void FrameLoop::setInBackground(bool inBackground) {
    inBackground_ = inBackground;
    engine_.backends().audio->setSuspended(inBackground);
    if (inBackground) {
        controls_.cancelFingers();
        application_.onBackground();
    } else {
        application_.onForeground();
    }
}

void FrameLoop::playFrame() {
    // A frame that starts 20 ms late makes 1 + 20 / 16.7 = 2 steps, but is drawn once.
    for (int steps = clock_.takeSteps(FrameClock::Clock::now()); steps > 0; --steps) engine_.step();
    engine_.draw();
}

}  // namespace babbelwin
