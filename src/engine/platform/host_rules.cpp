/*
 * Checks the window sides and server addresses that a host hands over, in functions that keep no
 * state.
 */
#include "engine/platform/host_rules.h"

#include <algorithm>
#include <regex>

namespace babbelwin {
namespace {

constexpr std::size_t kLongestUrl = 2000;

}  // namespace

bool isWindowSize(int width, int height) {
    return std::min(width, height) >= kShortestWindowSide && std::max(width, height) <= kLongestWindowSide;
}

std::optional<std::string> serverAddress(std::string url) {
    // The pattern needs a character other than a slash after "://", so the trimming below stops
    // before it.
    if (url.size() > kLongestUrl || !std::regex_match(url, std::regex(R"(https?://[^/?#\s]+[^?#\s]*)")))
        return {};
    while (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace babbelwin
