#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/host.h"

namespace babbelwin {

// Has every method, and answers each with an empty string, until it is told otherwise.
class RecordingHost final : public Host {
public:
    const std::vector<HostCall>& calls() const { return calls_; }
    int count(std::string_view method) const {
        return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                              [&](const HostCall& made) { return made.method == method; }));
    }

    void answer(const std::string& method, std::string result) { results_[method] = std::move(result); }
    void lack(const std::string& method) { results_[method] = std::nullopt; }

    std::optional<std::string> call(const HostCall& call) override {
        calls_.push_back(call);
        const auto result = results_.find(call.method);
        return result != results_.end() ? result->second : std::string();
    }

private:
    std::vector<HostCall> calls_;
    std::map<std::string, std::optional<std::string>> results_;
};

}  // namespace babbelwin
