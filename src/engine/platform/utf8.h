#pragma once

#include <cstddef>
#include <string_view>

namespace babbelwin {

// The whole characters within the first `bytes` of UTF-8 text.
inline std::string_view cutAtCharacter(std::string_view text, std::size_t bytes) {
    constexpr unsigned kMarkBits = 0xC0;
    constexpr unsigned kFollowerMark = 0x80;
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & kMarkBits) == kFollowerMark) --bytes;
    return text.substr(0, bytes);
}

}  // namespace babbelwin
