#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/action.h"

namespace babbelwin {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

// An action or a tick that a node has started.
struct Job {
    Playback playback;
    Action::Player player;
    std::optional<int> tag = {};           // of an action
    std::optional<std::string> tick = {};  // the name of a tick; an action has none
    std::int64_t startedAt = 0;
};

// The clock. Each step plays all jobs in the order in which they were started.
class Scheduler {
public:
    void start(std::shared_ptr<Job> job);
    void step();

    std::int64_t steps() const { return steps_; }
    double seconds() const { return static_cast<double>(steps_) * kStepSeconds; }
    std::size_t jobCount() const { return jobs_.size(); }

private:
    std::vector<std::shared_ptr<Job>> jobs_;
    std::int64_t steps_ = 0;
};

// Has `task` run on the engine's thread in its next step. Any thread may call it, at any time.
void postToEngineThread(std::function<void()> task);

}  // namespace babbelwin
