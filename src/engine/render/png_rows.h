#pragma once

#include <png.h>

#include <cstdint>
#include <string_view>

namespace babbelwin {

// Reads a PNG file a row at a time, top row first, so that a large picture never lies whole in memory.
class PngRows {
public:
    explicit PngRows(std::string_view bytes);
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows();

    // False unless it is a PNG file of the usual kind: 8-bit colour, not interlaced.
    [[nodiscard]] bool start();
    // Fills a row with straight RGBA. False if the file is damaged.
    [[nodiscard]] bool read(std::uint8_t* row);

private:
    static void supply(png_structp png, png_bytep into, std::size_t count);

    std::string_view unread_;
    png_structp png_;
    png_infop info_;
};

}  // namespace babbelwin
