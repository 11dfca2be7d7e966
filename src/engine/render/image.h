#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/files.h"

namespace babbelwin {

// Pixels in memory: red, green, blue and straight alpha, a byte each, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    struct Extent {
        int width = 0;
        int height = 0;
    };
    static constexpr std::size_t kChannels = 4;

    // All clear.
    static Image blank(int width, int height);
    // What the header of a PNG or JPEG file claims, unless that is absurd. The file's start is enough.
    static std::optional<Extent> measure(std::string_view bytes);
    // PNG or JPEG. Nothing if the bytes are neither, or claim absurd dimensions; those are never decoded.
    static std::optional<Image> decode(std::string_view bytes);
    // The extension, ".png" or ".jpg", decides the encoding. False if no whole file was written.
    [[nodiscard]] Written save(const std::filesystem::path& path,
                               Existing existing = Existing::Replace) const;

    int bytesPerRow() const { return width * static_cast<int>(kChannels); }
};

}  // namespace babbelwin
