// A node's actions and ticks.
#include <algorithm>

#include "engine/actions/scheduler.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace babbelwin {

void Node::run(const Action& action, std::optional<int> tag) {
    startJob({.playback = {this}, .player = action.start(), .tag = tag});
}

void Node::after(float seconds, std::function<void()> callback) {
    // Both steps form one action without a tag, so stopActions() also cancels a callback that is
    // still waiting, while stopAction() cannot reach it.
    run(sequence({delay(seconds), call(std::move(callback))}));
}

void Node::stopActions() {
    // Ticks share jobs_ with actions; only the name in `tick` tells them apart, and it keeps them
    // running here.
    stopJobs([](const Job& job) { return !job.tick; });
}

void Node::stopAction(int tag) {
    stopJobs([tag](const Job& job) { return job.tag == tag; });
}

bool Node::hasActions() const {
    return hasJob([](const Job& job) { return !job.tick; });
}

bool Node::hasAction(int tag) const {
    return hasJob([tag](const Job& job) { return job.tag == tag; });
}

void Node::startTick(std::string_view name, float interval, std::function<void()> callback) {
    // A name has one tick at most: starting it again drops the old interval and callback.
    stopTick(name);
    const Action ticking = forever(sequence({delay(interval), call(std::move(callback))}));
    startJob({.playback = {this}, .player = ticking.start(), .tick = std::string(name)});
}

void Node::stopTick(std::string_view name) {
    stopJobs([name](const Job& job) { return job.tick == name; });
}

bool Node::hasTick(std::string_view name) const {
    return hasJob([name](const Job& job) { return job.tick == name; });
}

void Node::startJob(Job job) {
    // Drops jobs already marked as stopped, so that they do not pile up in the list.
    stopJobs([](const Job& old) { return old.playback.stopped; });
    jobs_.push_back(std::make_shared<Job>(std::move(job)));
    Engine::current().scheduler().start(jobs_.back());
}

void Node::stopJobs(const std::function<bool(const Job&)>& chosen) {
    for (const auto& job : jobs_) {
        // The scheduler was handed this same shared job, so the flag reaches it there; erasing
        // alone would only let go of the node's own pointer.
        if (chosen(*job)) job->playback.stopped = true;
    }
    std::erase_if(jobs_, [](const auto& job) { return job->playback.stopped; });
}

bool Node::hasJob(const std::function<bool(const Job&)>& chosen) const {
    return std::any_of(jobs_.begin(), jobs_.end(),
                       [&](const auto& job) { return !job->playback.stopped && chosen(*job); });
}

}  // namespace babbelwin
