#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.h"

namespace babbelwin {

// While it lives, log lines of every level come here and are not printed.
class CapturedLog {
public:
    CapturedLog()
        : previous_(setLogSink([this](const LogEntry& entry) {
              const std::scoped_lock lock(mutex_);
              lines_.push_back(entry.text);
          })) {}
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog() { setLogSink(std::move(previous_)); }

    std::vector<std::string> lines() const {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace babbelwin
