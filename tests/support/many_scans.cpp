#include "support/many_scans.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

namespace babbelwin {
namespace {

using namespace std::string_literals;

constexpr int kBlockSide = 8;
// A run of 2^n to 2^(n+1) - 1 empty blocks is symbol 16n, followed by n bits; the longest n is 14.
constexpr int kLongestRunBits = 14;
constexpr int kRunCodeBits = 4;  // each of the 15 symbols has a code of 4 bits: 0000 to 1110

std::string segment(char kind, std::string_view data) {
    const std::size_t length = data.size() + 2;
    return std::string{'\xFF', kind, static_cast<char>(length >> CHAR_BIT), static_cast<char>(length)} +
           std::string(data);
}

// Bits, first the highest, into bytes that a decoder reads as coded data: a byte of all ones is followed by a
// zero, and the last is filled with ones.
class CodedBits {
public:
    void put(std::uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            byte_ = static_cast<std::uint8_t>(byte_ << 1U | (value >> static_cast<unsigned>(bit) & 1U));
            if (++filled_ == CHAR_BIT) flush();
        }
    }

    std::string bytes() && {
        while (filled_ != 0) put(1, 1);
        return std::move(bytes_);
    }

private:
    void flush() {
        bytes_ += static_cast<char>(byte_);
        if (byte_ == UINT8_MAX) bytes_ += '\0';
        byte_ = 0;
        filled_ = 0;
    }

    std::string bytes_;
    std::uint8_t byte_ = 0;
    int filled_ = 0;
};

// No change of the mean from one block to the next.
std::string flatMeans(int blocks) {
    CodedBits bits;
    for (int block = 0; block < blocks; ++block) bits.put(0, 1);
    return std::move(bits).bytes();
}

// Runs of empty blocks that cover them all.
std::string emptyBlocks(int blocks) {
    CodedBits bits;
    for (int left = blocks; left > 0;) {
        const int run = std::min(left, (1 << (kLongestRunBits + 1)) - 1);
        const int extra = std::bit_width(static_cast<unsigned>(run)) - 1;
        bits.put(extra, kRunCodeBits);
        bits.put(run - (1 << extra), extra);
        left -= run;
    }
    return std::move(bits).bytes();
}

std::string runCodes() {
    std::string table = "\x10"s + std::string(kRunCodeBits - 1, '\0') +
                        static_cast<char>(kLongestRunBits + 1) + std::string(16 - kRunCodeBits, '\0');
    for (int extra = 0; extra <= kLongestRunBits; ++extra) table += static_cast<char>(extra << 4);
    return table;
}

}  // namespace

std::string progressiveJpeg(int side, int scans, std::string_view besides) {
    const int blocks = (side / kBlockSide) * (side / kBlockSide);
    const std::string sides{static_cast<char>(side >> CHAR_BIT), static_cast<char>(side),
                            static_cast<char>(side >> CHAR_BIT), static_cast<char>(side)};
    std::string bytes =
        "\xFF\xD8"s + segment('\xE1', besides) + segment('\xDB', "\0"s + std::string(64, '\1'));
    bytes += segment('\xC2', "\x08"s + sides + "\x01\x01\x11\x00"s);       // 8 bits; one component
    bytes += segment('\xC4', "\x00\x01"s + std::string(15, '\0') + '\0');  // a mean's change of 0 is "0"
    bytes += segment('\xC4', runCodes());                                  // runs of empty blocks
    bytes += segment('\xDA', "\x01\x01\x00\x00\x00\x00"s) + flatMeans(blocks);
    const std::string empty = segment('\xDA', "\x01\x01\x00\x01\x3F\x00"s) + emptyBlocks(blocks);
    for (int scan = 1; scan < scans; ++scan) bytes += empty;
    return bytes + "\xFF\xD9";
}

}  // namespace babbelwin
