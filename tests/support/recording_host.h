#pragma once

#include <algorithm>
#include <functional>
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
    // Asked anew at each call, as a host that looks around before it answers.
    void answerWith(const std::string& method, std::function<std::string()> answer) {
        answerers_[method] = std::move(answer);
    }

    std::optional<std::string> call(const HostCall& call) override {
        calls_.push_back(call);
        if (const auto answerer = answerers_.find(call.method); answerer != answerers_.end())
            return answerer->second();
        const auto result = results_.find(call.method);
        return result != results_.end() ? result->second : std::string();
    }

private:
    std::vector<HostCall> calls_;
    std::map<std::string, std::optional<std::string>> results_;
    std::map<std::string, std::function<std::string()>> answerers_;
};

}  // namespace babbelwin
