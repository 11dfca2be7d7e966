#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace babbelwin {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The characters of UTF-8 text. A broken sequence becomes the replacement character, a tab becomes a space,
// and what has no look of its own, the line feed aside, is left out.
std::u32string printableCharacters(std::string_view utf8);

// A stretch of a text's characters, without the spaces and the line feed that end it.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

// Breaks at line feeds, and where a line would outgrow `width`: at a space or beside a Chinese character if
// there is one, otherwise inside the word.
std::vector<TextLine> breakLines(std::u32string_view text, float width,
                                 const std::function<float(char32_t)>& widthOf);

}  // namespace babbelwin
