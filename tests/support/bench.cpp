/*
 * Runs the engine for tests on an offscreen display, with recorders for sound and host calls and a
 * fake server. Time passes only in step(), which everything but screenshot() goes through. Each
 * input function hands its event to the engine and then takes a step, so the event has been
 * processed when the function returns.
 */
#include "support/bench.h"

#include <cmath>

#include "engine/actions/scheduler.h"
#include "engine/input/input.h"
#include "engine/platform/offscreen_display.h"

namespace babbelwin {

std::filesystem::path builtArt() {
    return BABBELWIN_ASSETS;
}

// The fake client is made even if the options bring their own, so requests() stays valid but then
// sees no traffic. The engine is declared last, so what it is given exists before it and outlives
// it.
Bench::Bench(const BenchOptions& options)
    : display_(std::make_shared<OffscreenDisplay>(options.size, options.draws, options.safeInset)),
      assets_(std::make_shared<Assets>(options.assets)),
      sounds_(std::make_shared<RecordingAudio>(assets_)),
      requests_(std::make_shared<FakeHttpClient>()),
      hostCalls_(std::make_shared<RecordingHost>()),
      engine_({.display = display_,
               .assets = assets_,
               .audio = sounds_,
               .store = options.store,
               .http = options.http ? options.http : requests_,
               .host = hostCalls_,
               .seed = options.seed}) {}

void Bench::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        beforeEachStep();
        engine_.step();
    }
}

void Bench::wait(double seconds) {
    // Keeps a tiny excess from costing a step: 30.0000001 steps become 30, while 30.4 still become
    // 31.
    constexpr double kRoundingError = 1e-3;  // of a step
    step(static_cast<int>(std::ceil(seconds * kStepsPerSecond - kRoundingError)));
}

void Bench::press(Vec2 location, int finger) {
    fingers_[finger] = location;
    engine_.input().touchBegan(finger, location);
    step();
}

void Bench::move(Vec2 location, int finger) {
    fingers_[finger] = location;
    engine_.input().touchMoved(finger, location);
    step();
}

void Bench::release(int finger) {
    // A touch ends where the finger was last put, which is why press() and move() note the
    // location.
    engine_.input().touchEnded(finger, fingers_[finger]);
    step();
}

void Bench::cancel(int finger) {
    engine_.input().touchCancelled(finger);
    step();
}

void Bench::pressBack() {
    engine_.input().keyReleased(Key::Back);
    step();
}

void Bench::tap(Vec2 location) {
    press(location);
    release();
}

void Bench::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    // Starts at 1 because the press was already at from; the last move lands on to. Ten moves make
    // 12 steps with press and release.
    for (int i = 1; i <= moves; ++i) move(lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    release();
}

Image Bench::screenshot() {
    engine_.draw();
    return display_->screenshot();
}

}  // namespace babbelwin
