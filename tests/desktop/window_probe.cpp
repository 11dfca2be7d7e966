// A tiny game on the desktop host, which prints what happens to it. window_test.py plays it.
#include <cmath>
#include <iostream>

#include "desktop/desktop.h"
#include "engine/assets/layout.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/store/store.h"

namespace babbelwin {
namespace {

// std::endl flushes, so that a reader at the other end of a pipe gets the line at once and not
// when the buffer is full.
void report(const std::string& line) {
    std::cout << line << std::endl;
}

// Rounds to whole numbers, so that 99.6 prints as 100. Returns true so that it can serve directly
// as the answer to `began`.
bool reportTouch(const std::string& phase, const Touch& touch) {
    report(phase + " " + std::to_string(std::lround(touch.location.x)) + " " +
           std::to_string(std::lround(touch.location.y)));
    return true;
}

class QuitOnBack : public Node {
    // Quits through the same host call that the game uses, and only when the key comes up.
    void onKeyReleased(Key key) override {
        if (key == Key::Back) host().call({"org/vantix/lib/VantixHelper", "onExit", "()V"});
    }
};

class Probe : public Application {
    GlAttributes glAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }

    bool onLaunch() override {
        Engine::current().openDisplay("probe");
        runningScene().add(create<Layout>("probe.csb")).playTimeline(true);
        runningScene().add(create<QuitOnBack>());
        runningScene().listen({.began = [](const Touch& touch) { return reportTouch("began", touch); },
                               .ended = [](const Touch& touch) { reportTouch("ended", touch); },
                               .cancelled = [](const Touch&) { report("cancelled"); }});
        // Counts the runs in the store, where a later run finds the number: after a stored 2 it
        // prints "run 3". The line below reads it back, so it shows what the store holds.
        store().setInt("runs", store().getInt("runs") + 1);
        report("run " + std::to_string(store().getInt("runs")));
        return true;
    }

    // Stops the animation before it reports, so whoever reads the line can count on that;
    // onForeground() does the same in reverse.
    void onBackground() override {
        Engine::current().setAnimating(false);
        report("background");
    }

    void onForeground() override {
        Engine::current().setAnimating(true);
        report("foreground");
    }
};

}  // namespace
}  // namespace babbelwin

int main(int argc, char** argv) {
    // Lives in main() because the function below hands out a reference to it, which has to hold
    // for as long as the game is played.
    babbelwin::Probe probe;
    return babbelwin::playOnDesktop(argc, argv,
                                    [&](const auto&) -> babbelwin::Application& { return probe; });
}
