/*
 * Passes SDL events on to the game's Input. Mouse and touch events meet in onPointer, which turns
 * the place into the game's coordinates and finds the finger's number in held_. A pointer is in
 * held_ from a press that counts until its release or cancelFingers, and moves and releases of any
 * other pointer are dropped.
 */
#include "desktop/controls.h"

#include <algorithm>

#include "desktop/window_display.h"
#include "engine/input/input.h"

namespace babbelwin {

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return onMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.which,
                           event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            return onMouse(Phase::Move, event.motion.which, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
            return onFinger(Phase::Down, event.tfinger);
        case SDL_FINGERMOTION:
            return onFinger(Phase::Move, event.tfinger);
        case SDL_FINGERUP:
            return onFinger(Phase::Up, event.tfinger);
        case SDL_KEYUP:
            return input_.keyReleased(event.key.keysym.sym == SDLK_ESCAPE ? Key::Back : Key::Other);
        default:
            return;
    }
}

void Controls::cancelFingers() {
    // The map is emptied first, so a release that comes later finds no finger and is not reported
    // on top of the cancel.
    for (const auto& [pointer, finger] : std::exchange(held_, {})) input_.touchCancelled(finger);
}

// SDL can echo a touch as a click and a click as a touch; neither echo counts.
void Controls::onMouse(Phase phase, Uint32 mouse, int x, int y) {
    if (mouse == SDL_TOUCH_MOUSEID) return;
    // The mouse's number is left out of the key, so all mice share one pointer.
    onPointer(phase, {SDL_MOUSE_TOUCHID, 0}, {static_cast<float>(x), static_cast<float>(y)});
}

void Controls::onFinger(Phase phase, const SDL_TouchFingerEvent& finger) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives a finger's place as fractions of the window: 0.5 across 800 pixels is 400.
    onPointer(phase, {finger.touchId, finger.fingerId}, window_.pixelSize().at({finger.x, finger.y}));
}

void Controls::onPointer(Phase phase, Pointer pointer, Vec2 pixel) {
    const Size size = window_.size();
    const Vec2 exact = window_.toGame(pixel);
    // A mouse can be dragged out of the picture, which a finger on a phone cannot.
    const Vec2 location{std::clamp(exact.x, 0.0F, size.width), std::clamp(exact.y, 0.0F, size.height)};
    if (phase == Phase::Down) {
        // A press counts only where clamping changed nothing. In a picture 640 wide, a press at x
        // = 650 is dropped, while a drag to 650 is reported at 640. A repeated press of a held
        // pointer keeps its first number.
        if (location == exact)
            input_.touchBegan(held_.try_emplace(pointer, nextFinger_++).first->second, location);
        return;
    }
    const auto held = held_.find(pointer);
    if (held == held_.end()) return;
    if (phase == Phase::Move) return input_.touchMoved(held->second, location);
    input_.touchEnded(held->second, location);
    held_.erase(held);
}

}  // namespace babbelwin
