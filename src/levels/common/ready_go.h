#pragma once

#include <functional>

#include "framework/views/base_view.h"

namespace babbelwin {

// The overlay before a game: a button, then 3, 2, 1. The game adds it to itself, and passes it its touches.
class ReadyGo : public Node {
public:
    struct Options {
        bool go = true;        // the button says "Go"; otherwise "again"
        float startDelay = 1;  // from the end of the countdown to the start
        std::function<void()> onButtonReady = {};
        std::function<void()> onStart = {};  // the overlay has gone by then
    };

    // The sounds go through the game's rate limit.
    ReadyGo(QuibBaseView& game, Options options);

    // Starts the countdown if the touch is on the button and that has faded in.
    bool onTouchBegan(const Touch& touch);
    Node& button() const { return part(options_.go ? "Go" : "again"); }

protected:
    void onCreate() override;
    const Node& partsRoot() const override { return *layout_; }

private:
    void countDown();
    void start();

    Weak<QuibBaseView> game_;
    Options options_;
    Weak<Node> layout_;
};

}  // namespace babbelwin
