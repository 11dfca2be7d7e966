#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/scene/geometry.h"

namespace babbelwin {

class Input;
class WindowDisplay;

// Turns the mouse and touch screens into the game's fingers, and Escape into its back key.
class Controls {
public:
    Controls(const WindowDisplay& window, Input& input) : window_(window), input_(input) {}

    void handle(const SDL_Event& event);
    void cancelFingers();

private:
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    enum class Phase { Down, Move, Up };

    void onMouse(Phase phase, Uint32 mouse, int x, int y);
    void onFinger(Phase phase, const SDL_TouchFingerEvent& finger);
    void onPointer(Phase phase, Pointer pointer, Vec2 pixel);

    const WindowDisplay& window_;
    Input& input_;
    std::map<Pointer, int> held_;  // the game's number for each finger that is down
    int nextFinger_ = 0;
};

}  // namespace babbelwin
