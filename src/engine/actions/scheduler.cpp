#include "engine/actions/scheduler.h"

#include <mutex>
#include <utility>

#include "engine/scene/node.h"

namespace babbelwin {
namespace {

// Apart from any engine, because the host may post before the engine has started.
class Mailbox {
public:
    void post(std::function<void()> task) {
        const std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
    }

    std::vector<std::function<void()>> takeAll() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(tasks_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

// Never destroyed, because threads that outlive every engine, such as the picture decoder's, may still post
// while the process ends.
Mailbox& mailbox() {
    static Mailbox& instance = *new Mailbox;
    return instance;
}

}  // namespace

void postToEngineThread(std::function<void()> task) {
    mailbox().post(std::move(task));
}

void Scheduler::start(std::shared_ptr<Job> job) {
    job->startedAt = steps_;
    jobs_.push_back(std::move(job));
}

void Scheduler::step() {
    ++steps_;
    for (const auto& task : mailbox().takeAll()) task();
    // By index, because jobs start further jobs; those wait for the next step.
    for (std::size_t i = 0; i < jobs_.size() && jobs_[i]->startedAt < steps_; ++i) {
        Job& job = *jobs_[i];
        if (job.playback.stopped || !job.playback.node->isActive()) continue;
        if (job.player(job.playback, kStepSeconds)) job.playback.stopped = true;
    }
    std::erase_if(jobs_, [](const auto& job) { return job->playback.stopped; });
}

}  // namespace babbelwin
