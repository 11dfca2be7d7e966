#include "engine/platform/log.h"

#include <iostream>
#include <mutex>
#include <utility>

#include "engine/platform/utf8.h"

namespace babbelwin {
namespace {

constexpr std::size_t kLongestLine = 1000;

void print(const LogEntry& entry) {
    if (entry.level == LogLevel::Debug) return;
    std::cerr << entry.tag + (entry.level == LogLevel::Error ? ": error: " : ": ") + entry.text + '\n';
}

struct Log {
    std::mutex mutex;
    LogSink sink = print;
};

Log& theLog() {
    static Log instance;
    return instance;
}

// The bytes of the control character that `text` starts with; 0 if it starts with anything else.
std::size_t controlLength(std::string_view text) {
    if (static_cast<unsigned char>(text[0]) < ' ' || text[0] == '\x7F') return 1;
    // Terminals also obey U+0080 to U+009F.
    return text.substr(0, 2) >= "\xC2\x80" && text.substr(0, 2) <= "\xC2\x9F" ? 2 : 0;
}

std::string tamed(std::string_view text) {
    const std::size_t end = cutAtCharacter(text, kLongestLine).size();
    std::string line;
    for (std::size_t i = 0; i < end;) {
        const std::size_t control = controlLength(text.substr(i));
        line += control > 0 ? ' ' : text[i];
        i += control > 0 ? control : 1;
    }
    return end < text.size() ? line + "..." : line;
}

}  // namespace

void logLine(std::string_view text, LogLevel level, std::string_view tag) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    if (log.sink) log.sink({level, std::string(tag), tamed(text)});
}

LogSink setLogSink(LogSink sink) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    return std::exchange(log.sink, std::move(sink));
}

}  // namespace babbelwin
