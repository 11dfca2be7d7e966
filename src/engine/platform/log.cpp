#include "engine/platform/log.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <string>
#include <utility>

#include "engine/platform/utf8.h"

namespace babbelwin {
namespace {

constexpr std::size_t kLongestLine = 1000;
// In a line that is too long, a word longer than this, such as a path, loses its middle first.
constexpr std::size_t kLongestWordOfACutLine = 200;
constexpr std::string_view kCut = "...";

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

// What is cut is the middle: a line's end tells what went wrong, and a path's end names the file.
std::string withoutMiddle(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    const std::size_t kept = bytes - kCut.size();
    return std::string(cutAtCharacter(text, kept / 2)) + std::string(kCut) +
           std::string(lastCharacters(text, kept - kept / 2));
}

// Within kLongestLine bytes: long words lose their middles, then the line its own if it is still too long.
std::string shortened(std::string_view text) {
    if (text.size() <= kLongestLine) return std::string(text);
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        line += withoutMiddle(text.substr(at, space - at), kLongestWordOfACutLine);
        if (space < text.size()) line += ' ';
        at = space + 1;
    }
    return withoutMiddle(line, kLongestLine);
}

std::string tamed(std::string_view text) {
    const std::string kept = shortened(text);
    const std::string_view shortLine = kept;
    std::string line;
    for (std::size_t i = 0; i < shortLine.size();) {
        const std::size_t control = controlLength(shortLine.substr(i));
        line += control > 0 ? ' ' : shortLine[i];
        i += control > 0 ? control : 1;
    }
    return line;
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
