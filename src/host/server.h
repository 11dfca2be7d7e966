#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "engine/platform/log.h"

namespace babbelwin {

// Where the catalogue and the privacy policy come from. The launch sets it.
class Server : public Singleton<Server> {
public:
    // An http or https URL without a closing slash.
    void setAddress(std::string address) { address_ = std::move(address); }
    std::string urlOf(std::string_view path) const { return address_ + std::string(path); }

private:
    std::string address_;
};

// How long the server may keep silent on a list or the policy, after as many requests for it as `failures`
// have failed in a row: one that hangs fails within seconds and is asked again, and a server that is slow to
// start its answers is given more time on each try.
inline std::chrono::seconds silenceAfter(int failures) {
    using namespace std::chrono_literals;
    constexpr std::array kSilences{4s, 8s, 16s};
    return kSilences.at(std::min(static_cast<std::size_t>(std::max(failures, 0)), kSilences.size() - 1));
}

inline void logHttpFailure(const std::string& error) {
    logLine("http fail: " + error);
}

}  // namespace babbelwin
