#pragma once

#include <chrono>

namespace babbelwin {

// Keeps the engine's steps of 1/60 s in time with the wall clock, whatever the screen's own rate.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

    explicit FrameClock(Clock::time_point start) : due_(start) {}

    Clock::time_point due() const { return due_; }
    // How many steps a frame that starts now should make. A slow machine makes two; a stall is forgotten.
    int takeSteps(Clock::time_point now) {
        const auto steps = 1 + (now - due_) / kStep;
        due_ = steps > kMostSteps ? now + kStep : due_ + steps * kStep;
        return steps > kMostSteps ? kMostSteps : static_cast<int>(steps);
    }

private:
    static constexpr int kMostSteps = 2;

    Clock::time_point due_;
};

}  // namespace babbelwin
