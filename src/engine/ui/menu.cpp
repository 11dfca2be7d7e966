/*
 * Turns touches into button actions: press claims one finger over a shown item, and release looks
 * the item up afresh where that finger lifts, so sliding to another item fires that one and
 * sliding off fires nothing.
 */
#include "engine/ui/menu.h"

#include <utility>

namespace babbelwin {

MenuItem::MenuItem(std::string_view picture, std::function<void()> action)
    : Sprite(picture), action_(std::move(action)) {}

void MenuItem::activate() const {
    if (action_) action_();
}

void Menu::onCreate() {
    listen({.began = [this](const Touch& touch) { return press(touch); },
            .ended = [this](const Touch& touch) { release(touch); },
            .cancelled = [this](const Touch&) { finger_.reset(); }});
}

bool Menu::press(const Touch& touch) {
    if (finger_ || topItemAt(touch.location) == nullptr) return false;
    finger_ = touch.id;
    return true;
}

void Menu::release(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    if (const MenuItem* item = topItemAt(touch.location)) item->activate();
}

MenuItem* Menu::topItemAt(Vec2 inWindow) const {
    MenuItem* top = nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // No match ends the loop, so where items overlap, the last child wins.
        if (item != nullptr && item->isShown() && item->isUnder(inWindow)) top = item;
    }
    return top;
}

}  // namespace babbelwin
