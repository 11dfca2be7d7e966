/*
 * Turns characters into white glyph pictures, packed into shared atlases, and tells how far each
 * moves the pen. For a new glyph, choose() picks a face, the face renders it, and keep() stores
 * the pixels in the newest atlas. Glyphs are cached by character and pixel size, but advances by
 * character alone, since they are in ems. When atlases grow too many, the oldest goes together
 * with the glyphs that point into it.
 */
#include "engine/ui/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace babbelwin {
namespace {

constexpr std::string_view kMainFile = "fonts/main.ttf";
constexpr std::string_view kFallbackFile = "fonts/fallback.ttc";
constexpr char32_t kFirstIdeograph = 0x3400;
constexpr char32_t kLastIdeograph = 0x9FFF;
// Measures come in whole pixels, so they are taken from a large size.
constexpr int kMeasuringSize = 512;
// Several screens full of different Chinese characters.
constexpr std::size_t kMostAtlases = 32;
// Clear pixels around a glyph, for its edges to blend into.
constexpr int kBorder = 1;

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

struct Drawing {
    Image image;  // empty if there is nothing to see
    Rect box;
};

// The pitch counts bytes and may include padding after the last pixel, so rows are stepped by it
// and not by the width.
std::span<const Uint32> rowOf(const SDL_Surface& surface, int y) {
    return {static_cast<const Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32)),
            static_cast<std::size_t>(surface.w)};
}

// The rows of a surface that have ink, from the first to one past the last.
std::pair<int, int> inkedRows(const SDL_Surface& surface) {
    const auto isClear = [&](int y) {
        return std::ranges::none_of(rowOf(surface, y),
                                    [&](Uint32 pixel) { return (pixel & surface.format->Amask) != 0; });
    };
    int first = 0;
    int end = surface.h;
    while (first < end && isClear(first)) ++first;
    while (first < end && isClear(end - 1)) --end;
    // With no ink at all both are the surface's height, which makes an empty range.
    return {first, end};
}

// The border is added on all four sides: rows 3 to 8 (end excluded) of a surface 5 wide give an
// image of 7 by 7, with row 3 landing in row 1.
Image whiteWithAlphaOf(const SDL_Surface& surface, int firstRow, int endRow) {
    Image image = Image::blank(surface.w + 2 * kBorder, endRow - firstRow + 2 * kBorder);
    for (int y = firstRow; y < endRow; ++y) {
        auto out = image.rgba.begin() + std::ptrdiff_t{y - firstRow + kBorder} * image.bytesPerRow() +
                   kBorder * Image::kChannels;
        for (const Uint32 pixel : rowOf(surface, y)) {
            const auto alpha = static_cast<std::uint8_t>(pixel >> surface.format->Ashift);
            out = std::ranges::copy(std::array{kWhite.r, kWhite.g, kWhite.b, alpha}, out).out;
        }
    }
    return image;
}

}  // namespace

// One open font, set to one size at a time. measure() is what sets it, so whatever depends on the
// size must come after that call.
class Fonts::Face {
public:
    explicit Face(std::string_view file)
        : bytes_(assets().locate(file)),
          font_(TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), SDL_TRUE,
                               size_),
                TTF_CloseFont) {
        if (!font_) throw Error(std::string(file) + ": " + TTF_GetError());
        // Hinting would bend the shapes to a pixel grid that they are not drawn on.
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(font_.get(), character) != 0; }

    float advance(char32_t character) {
        // An advance of 256 pixels at size 512 becomes 0.5 em.
        return static_cast<float>(measure(character, kMeasuringSize).advance) / kMeasuringSize;
    }

    Drawing render(char32_t character, int size) {
        // Also sets the size that the rendering and the ascent below rely on.
        const Metrics metrics = measure(character, size);
        // A character without width, such as a space, has nothing to draw.
        if (metrics.right <= metrics.left) return {};
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            TTF_RenderGlyph32_Blended(font_.get(), character, {kWhite.r, kWhite.g, kWhite.b, kOpaque}),
            SDL_FreeSurface);
        if (!surface) return {};
        // The surface is a line's cell, grown where the glyph sticks out of it.
        const auto [firstRow, endRow] = inkedRows(*surface);
        // The surface starts at the pen, or further left if the glyph does: a left of -3 gives -4
        // with the border, a left of 2 gives -1.
        const int left = std::min(metrics.left, 0) - kBorder;
        // Surface rows count down from the top, while the box counts up from the baseline. With an
        // ascent of 40, a top of 30 and ink ending at row 42, the bottom is 40 - 42 - 1 = -3.
        const int bottom = std::max(metrics.top, TTF_FontAscent(font_.get())) - endRow - kBorder;
        Image image = whiteWithAlphaOf(*surface, firstRow, endRow);
        const auto ems = [size](int pixels) { return static_cast<float>(pixels) / static_cast<float>(size); };
        const Rect box{{ems(left), ems(bottom)}, {ems(image.width), ems(image.height)}};
        return {std::move(image), box};
    }

private:
    Metrics measure(char32_t character, int size) {
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_.get(), size);
        Metrics metrics;
        TTF_GlyphMetrics32(font_.get(), character, &metrics.left, &metrics.right, &metrics.bottom,
                           &metrics.top, &metrics.advance);
        return metrics;
    }

    MappedFile bytes_;  // read as a stream, a glyph would take dozens of seeks
    // This and bytes_ must stay declared before font_: opening the font uses both, and the font
    // reads from the bytes until it is closed.
    int size_ = kMeasuringSize;
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font_;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw Error(std::string("cannot draw text: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // Members would outlive this body, and the fonts have to be closed before the library shuts
    // down.
    main_.reset();
    fallback_.reset();
    TTF_Quit();
}

float Fonts::advance(char32_t character) {
    // They are all square, and measuring the thousands in a long text would stall a frame.
    if (character >= kFirstIdeograph && character <= kLastIdeograph) return 1;
    if (const auto known = advances_.find(character); known != advances_.end()) return known->second;
    const auto [face, drawn] = choose(character);
    // Stored under the character asked for, even if a question mark was measured in its place.
    return advances_[character] = face.advance(drawn);
}

const Fonts::Glyph& Fonts::glyph(char32_t character, int pixelsPerEm) {
    const std::pair key{character, pixelsPerEm};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    // Checked before the new glyph is stored, so there can be 33 atlases for a while; the next
    // uncached glyph then drops one.
    if (atlases_.size() > kMostAtlases) forgetOldestAtlas();
    const auto [face, drawn] = choose(character);
    const Drawing drawing = face.render(drawn, pixelsPerEm);
    return glyphs_[key] = keep(drawing.image, drawing.box);
}

void Fonts::forgetOldestAtlas() {
    // The glyphs go first, while the atlas is still there to compare with. They are rendered
    // afresh when next asked for.
    std::erase_if(glyphs_,
                  [this](const auto& entry) { return entry.second.texture == atlases_.front().texture(); });
    atlases_.erase(atlases_.begin());
}

Fonts::Glyph Fonts::keep(const Image& image, const Rect& box) {
    // The empty glyph is cached too, so a space is not rendered again at this size.
    if (image.rgba.empty()) return {};
    auto pixels = std::make_shared<const Image>(image);
    // Only the last atlas is tried; room left in earlier ones stays unused.
    std::optional<Rect> uv = atlases_.empty() ? std::nullopt : atlases_.back().add(image);
    if (!uv) uv = atlases_.emplace_back().add(image);
    if (!uv) return {Texture::fromImage(image), {{0, 0}, {1, 1}}, box, pixels};  // larger than an atlas
    return {atlases_.back().texture(), *uv, box, pixels};
}

std::pair<Fonts::Face&, char32_t> Fonts::choose(char32_t character) {
    if (!main_) main_ = std::make_unique<Face>(kMainFile);
    if (!fallback_) fallback_ = std::make_unique<Face>(kFallbackFile);
    if (main_->has(character)) return {*main_, character};
    if (fallback_->has(character)) return {*fallback_, character};
    return {*main_, U'?'};
}

}  // namespace babbelwin
