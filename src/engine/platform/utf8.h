#pragma once

#include <cstddef>
#include <string_view>

namespace babbelwin {

// Whether the byte continues a character that an earlier one began.
constexpr bool followsInCharacter(char byte) {
    constexpr unsigned kMarkBits = 0xC0;
    constexpr unsigned kFollowerMark = 0x80;
    return (static_cast<unsigned char>(byte) & kMarkBits) == kFollowerMark;
}

// The whole characters within the first `bytes` of UTF-8 text.
inline std::string_view cutAtCharacter(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && followsInCharacter(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

// The whole characters within the last `bytes` of UTF-8 text.
inline std::string_view lastCharacters(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t start = text.size() - bytes;
    while (start < text.size() && followsInCharacter(text[start])) ++start;
    return text.substr(start);
}

}  // namespace babbelwin
