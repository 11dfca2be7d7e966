#include "engine/ui/line_breaking.h"

#include <algorithm>
#include <array>
#include <bit>

namespace babbelwin {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
    bool contains(char32_t code) const { return code >= first && code <= last; }
};

constexpr CodeRange kSurrogates{0xD800, 0xDFFF};
// The characters that a sequence of two, three and four bytes may stand for.
constexpr std::array<CodeRange, 3> kCodesByLength{{{0x80, 0x7FF}, {0x800, 0xFFFF}, {0x10000, 0x10FFFF}}};
// Controls, the soft hyphen, zero-width marks, variation selectors, the byte order mark.
constexpr std::array<CodeRange, 6> kUnseen{
    {{0, 0x1F}, {0x7F, 0x9F}, {0xAD, 0xAD}, {0x200B, 0x200F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}}};
// Chinese characters with their punctuation, their compatibility forms, full-width forms, the rare ones.
constexpr std::array<CodeRange, 4> kChinese{
    {{0x2E80, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF}}};
constexpr std::u32string_view kNeverFirst = U",.;:!?)]，。、；：！？）》」』】”’";
constexpr std::u32string_view kNeverLast = U"([（《「『【“‘";

bool isIn(const auto& ranges, char32_t code) {
    return std::ranges::any_of(ranges, [code](const CodeRange& range) { return range.contains(code); });
}

// A byte's leading ones tell its part: none for ASCII, one inside a sequence, or else the sequence's length.
int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t takeCharacter(std::string_view& bytes) {
    constexpr int kBitsPerFollower = 6;
    const auto takeBits = [&bytes] {
        constexpr unsigned kBelowTopBit = 0x7F;
        const char byte = bytes.front();
        bytes.remove_prefix(1);
        return static_cast<unsigned char>(byte) & (kBelowTopBit >> leadingOnes(byte));
    };
    const int length = leadingOnes(bytes.front());
    char32_t code = takeBits();
    if (length == 0) return code;
    if (length == 1 || length > 4) return kReplacementCharacter;
    for (int taken = 1; taken < length; ++taken) {
        if (bytes.empty() || leadingOnes(bytes.front()) != 1) return kReplacementCharacter;
        code = code << kBitsPerFollower | takeBits();
    }
    const bool sound = kCodesByLength.at(length - 2).contains(code) && !kSurrogates.contains(code);
    return sound ? code : kReplacementCharacter;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (before == ' ') return true;
    if (!isIn(kChinese, before) && !isIn(kChinese, after)) return false;
    return kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos;
}

// The line that starts at `next`, which is moved on to where the following one starts.
TextLine takeLine(std::u32string_view text, std::size_t& next, float width,
                  const std::function<float(char32_t)>& widthOf) {
    TextLine line{next, next};
    TextLine untilBreak = line;
    std::size_t afterBreak = next;
    for (float pen = 0; next < text.size() && text[next] != '\n'; ++next) {
        pen += widthOf(text[next]);
        if (text[next] == ' ') continue;
        const bool hasInk = line.end > line.begin;
        if (hasInk && mayBreakBetween(text[next - 1], text[next])) {
            untilBreak = line;
            afterBreak = next;
        }
        if (hasInk && pen > width) {
            if (afterBreak == line.begin) return line;
            next = afterBreak;
            return untilBreak;
        }
        line.end = next + 1;
        line.width = pen;
    }
    ++next;
    return line;
}

}  // namespace

std::u32string printableCharacters(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) {
        const char32_t code = takeCharacter(utf8);
        if (code == '\t') characters += ' ';
        if (code == '\n' || !isIn(kUnseen, code)) characters += code;
    }
    return characters;
}

std::vector<TextLine> breakLines(std::u32string_view text, float width,
                                 const std::function<float(char32_t)>& widthOf) {
    std::vector<TextLine> lines;
    for (std::size_t next = 0; next < text.size();) lines.push_back(takeLine(text, next, width, widthOf));
    return lines;
}

}  // namespace babbelwin
