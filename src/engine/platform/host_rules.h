#pragma once

#include <optional>
#include <string>

namespace babbelwin {

// What every host may hand the game. The art is drawn for windows with sides within these.
constexpr int kShortestWindowSide = 200;
constexpr int kLongestWindowSide = 4096;
bool isWindowSize(int width, int height);

// An http or https URL, without its closing slashes; nothing for anything else.
std::optional<std::string> serverAddress(std::string url);

}  // namespace babbelwin
