#pragma once

#include <string_view>

namespace babbelwin {

enum class LogLevel { Debug, Info, Error };

void logLine(std::string_view text, LogLevel level = LogLevel::Info, std::string_view tag = "game");

}  // namespace babbelwin
