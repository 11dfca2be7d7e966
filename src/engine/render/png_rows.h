#pragma once

#include <png.h>

#include <cstdint>
#include <string_view>

namespace babbelwin {

// Reads a PNG file a row at a time, top row first, so that a large picture never lies whole in memory.
// It prints nothing, whatever the file holds, and keeps nothing of it that the picture does not need.
class PngRows {
public:
    explicit PngRows(std::string_view bytes);
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows();

    // False unless it is a PNG file.
    [[nodiscard]] bool start();
    // How many times every row is to be read into the same place: once, unless the file is interlaced.
    int passes() const { return passes_; }
    // Fills a row with straight RGBA. False if the file is damaged.
    [[nodiscard]] bool read(std::uint8_t* row);

private:
    void passOverAllButThePicture();
    static void supply(png_structp png, png_bytep into, std::size_t count);

    std::string_view unread_;
    png_structp png_;
    png_infop info_;
    int passes_ = 0;
};

}  // namespace babbelwin
