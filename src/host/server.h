#pragma once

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

inline void logHttpFailure(const std::string& error) {
    logLine("http fail: " + error);
}

}  // namespace babbelwin
