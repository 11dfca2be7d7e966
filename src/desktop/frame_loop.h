#pragma once

#include "desktop/controls.h"
#include "desktop/frame_clock.h"

namespace babbelwin {

class Application;
class DesktopHost;
class Engine;

// Feeds, steps and draws a launched game.
class FrameLoop {
public:
    FrameLoop(Engine& engine, Application& application, const WindowDisplay& window, const DesktopHost& host);

    // Until the window is closed or the game asks to quit.
    void run();

private:
    bool isOver() const;
    void takeEvents();
    void setInBackground(bool inBackground);
    void playFrame();

    Engine& engine_;
    Application& application_;
    const WindowDisplay& window_;
    const DesktopHost& host_;
    Controls controls_;
    FrameClock clock_{FrameClock::Clock::now()};
    bool inBackground_ = false;
    bool closed_ = false;
};

}  // namespace babbelwin
