#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/sprite.h"

namespace babbelwin {

// A button: one picture, and what a tap on it does.
class MenuItem : public Sprite {
public:
    MenuItem(std::string_view picture, std::function<void()> action);

    void activate() const;

private:
    std::function<void()> action_;
};

// Hands taps to the items among its children, for one finger at a time. It takes a finger that comes down
// on a shown item, and fires the item that the finger is lifted from.
class Menu : public Node {
protected:
    void onCreate() override;
    void onExit() override { finger_.reset(); }

private:
    bool press(const Touch& touch);
    void release(const Touch& touch);
    MenuItem* topItemAt(Vec2 inWindow) const;

    std::optional<int> finger_;
};

}  // namespace babbelwin
