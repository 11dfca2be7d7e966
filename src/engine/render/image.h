#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace babbelwin {

// Pixels in memory: red, green, blue and straight alpha, a byte each, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // PNG or JPEG. Nothing if the bytes are neither, or claim absurd dimensions; those are never decoded.
    static std::optional<Image> decode(std::string_view bytes);
    // The extension, ".png" or ".jpg", decides the encoding. False if no whole file was written.
    [[nodiscard]] bool save(const std::filesystem::path& path) const;
};

}  // namespace babbelwin
