#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace babbelwin {

enum class LogLevel { Debug, Info, Error };

// Any thread may log. The text may come from a server, so it is cut short and kept to one harmless line.
void logLine(std::string_view text, LogLevel level = LogLevel::Info, std::string_view tag = "game");

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string tag;
    std::string text;
};

// Called for one entry at a time; it must not log.
using LogSink = std::function<void(const LogEntry&)>;

// Returns the sink that it replaces. The first one prints all but Debug lines to the standard error.
LogSink setLogSink(LogSink sink);

}  // namespace babbelwin
