#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <string>

#include "engine/platform/files.h"
#include "engine/render/png_rows.h"

namespace babbelwin {
namespace {

constexpr std::uint32_t kLongestSide = 8192;
constexpr std::uint32_t kMostPixels = 4096 * 4096;
constexpr int kJpegQuality = 92;

// The signature, and the length and name of the header chunk, which must come first.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::uint32_t kJpegMarker = 0xFF;
// Each scan of a JPEG file makes the decoder walk the whole picture again, however few bytes it takes, so a
// file may hold a picture's work many thousand times over. Encoders write a dozen scans or so; a file with
// more than this is no picture.
constexpr int kMostJpegScans = 1000;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// 0 if the bytes end too soon.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count))
        value = value << CHAR_BIT | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<Image::Extent> ifSensible(std::uint32_t width, std::uint32_t height) {
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return {};
    if (width * height > kMostPixels) return {};
    return Image::Extent{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the segments up to the frame header. Anything unusual is refused, so that the decoder cannot be led
// to another header than this one.
std::optional<Image::Extent> measureJpeg(std::string_view bytes) {
    constexpr std::string_view kFrames = "\xC0\xC1\xC2";      // baseline, extended, progressive
    constexpr std::string_view kTables = "\xC4\xDB\xDD\xFE";  // codes, quantisers, restarts, a comment
    constexpr std::uint32_t kFirstApplicationData = 0xE0;
    constexpr std::uint32_t kLastApplicationData = 0xEF;
    constexpr std::size_t kHeightAt = 5;
    constexpr std::size_t kWidthAt = 7;
    for (std::size_t at = kJpegStart.size(); bigEndian(bytes, at, 1) == kJpegMarker;) {
        const std::uint32_t kind = bigEndian(bytes, at + 1, 1);
        const auto isOneOf = [kind](std::string_view kinds) {
            return kinds.find(static_cast<char>(kind)) != std::string_view::npos;
        };
        if (isOneOf(kFrames)) {
            return ifSensible(bigEndian(bytes, at + kWidthAt, 2), bigEndian(bytes, at + kHeightAt, 2));
        }
        if (!isOneOf(kTables) && (kind < kFirstApplicationData || kind > kLastApplicationData)) break;
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

// Counts the scans as the decoder meets them, up to one more than `most`: a segment is passed over by its
// length, and a marker is a byte 0xFF followed by one that is neither 0 (a stuffed 0xFF), 0xFF (fill) nor a
// restart; whatever lies between markers, as a scan's coded data does, is passed over too.
int jpegScans(std::string_view bytes, int most) {
    constexpr std::uint32_t kScan = 0xDA;
    constexpr std::uint32_t kEnd = 0xD9;
    constexpr std::uint32_t kFirstRestart = 0xD0;
    constexpr std::uint32_t kLastRestart = 0xD7;
    constexpr std::uint32_t kArithmeticTemporary = 0x01;
    int scans = 0;
    for (std::size_t at = bytes.find(static_cast<char>(kJpegMarker), kJpegStart.size());
         at != std::string_view::npos && scans <= most; at = bytes.find(static_cast<char>(kJpegMarker), at)) {
        const std::uint32_t kind = bigEndian(bytes, at + 1, 1);
        if (kind == kEnd) break;
        if (kind == 0 || kind == kJpegMarker || kind == kArithmeticTemporary ||
            (kind >= kFirstRestart && kind <= kLastRestart)) {
            at += kind == kJpegMarker ? 1 : 2;
            continue;
        }
        if (kind == kScan) ++scans;
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return scans;
}

// The encoders do not notice a full disk, so they write to memory.
Stream streamInto(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    if (!stream) return stream;
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

std::error_code encode(SDL_Surface& surface, std::string extension, SDL_RWops& stream) {
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    int failed = 0;
    if (extension == ".png") {
        failed = IMG_SavePNG_RW(&surface, &stream, 0);
    } else if (extension == ".jpg") {
        failed = IMG_SaveJPG_RW(&surface, &stream, 0, kJpegQuality);
    } else {
        return std::make_error_code(std::errc::not_supported);
    }
    return failed != 0 ? std::make_error_code(std::errc::not_enough_memory) : std::error_code{};
}

// SDL has no read-only surface; whoever has a constant image only reads this one.
Surface surfaceOver(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                               image.height, Image::kChannels * CHAR_BIT, image.bytesPerRow(),
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

std::optional<Image> decodePng(std::string_view bytes, Image::Extent extent) {
    PngRows rows(bytes);
    if (!rows.start()) return {};
    Image image = Image::blank(extent.width, extent.height);
    for (int pass = 0; pass < rows.passes(); ++pass) {
        for (std::size_t row = 0; row < image.rgba.size(); row += image.bytesPerRow()) {
            if (!rows.read(&image.rgba[row])) return {};
        }
    }
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    if (jpegScans(bytes, kMostJpegScans) > kMostJpegScans) return {};
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface decoded(IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
    if (!decoded) return {};

    Image image = Image::blank(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) return {};
    return image;
}

}  // namespace

Image Image::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(kChannels * width * height)};
}

std::optional<Image::Extent> Image::measure(std::string_view bytes) {
    if (bytes.starts_with(kJpegStart)) return measureJpeg(bytes);
    if (!bytes.starts_with(kPngStart)) return {};
    return ifSensible(bigEndian(bytes, kPngStart.size(), 4), bigEndian(bytes, kPngStart.size() + 4, 4));
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto extent = measure(bytes);
    if (bytes.size() > INT_MAX || !extent) return {};
    return bytes.starts_with(kPngStart) ? decodePng(bytes, *extent) : decodeJpeg(bytes);
}

Written Image::save(const std::filesystem::path& path, Existing existing) const {
    if (rgba.empty() || rgba.size() != kChannels * width * height) {
        return {std::make_error_code(std::errc::invalid_argument)};
    }
    std::string bytes;
    const Stream stream = streamInto(bytes);
    const Surface surface = surfaceOver(*this);
    if (!stream || !surface) return {std::make_error_code(std::errc::not_enough_memory)};
    if (const std::error_code failure = encode(*surface, path.extension(), *stream)) return {failure};
    return writeFileWhole(path, bytes, existing);
}

}  // namespace babbelwin
