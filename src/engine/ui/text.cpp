/*
 * Breaks a text into lines and draws those in sight. A new text or width leads to layOut, which
 * fills lines_, drops the line pictures and sizes the node; drawing works from that result. draw
 * picks the lines, a glyph size and one of two ways: single glyphs while the scale is changing,
 * otherwise one kept picture for each line. Both place glyphs through startOf and onPixel, so they
 * agree on where a glyph stands. Lengths are in the node's units with y upwards, and glyphSize /
 * fontSize_ turns them into pixels.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/render/mesh.h"

namespace babbelwin {
namespace {

// In ems; the baseline is measured from the line's top.
constexpr float kLineHeight = 1.25F;
constexpr float kBaseline = 1;
// A text that only turns changes its scale by rounding errors, less than this.
constexpr float kScaleNoise = 1e-5F;

// Like the pictures, glyphs have up to two pixels for each of the window's. That keeps them crisp between
// pixels and in an enlarged window. Their sizes come in steps, so that texts share them; a text that is
// growing or shrinking takes long steps, or it would need new glyphs in every frame.
int glyphSizeFor(float fontSizeInWindow, bool resizing) {
    constexpr float kOversampling = 2;
    constexpr float kStepsPerDoubling = 4;
    constexpr float kSmallest = 8;
    constexpr float kLargest = 512;
    const float wanted = std::clamp(fontSizeInWindow * kOversampling, kSmallest, kLargest);
    const float steps = resizing ? 1 : kStepsPerDoubling;
    // Rounds down to a step. A size of 30 wants 60 pixels: log2 is 5.91, times 4 is 23.6, floored
    // 23, and 2^5.75 is cut to 53. While resizing it is 2^5 = 32.
    return static_cast<int>(std::exp2(std::floor(std::log2(wanted) * steps) / steps));
}

std::array<Vertex, 4> cornersOf(const Fonts::Glyph& glyph, const DrawState& state, Color color) {
    const auto corner = [&](Vec2 which) {
        return Vertex{state.toWindow.apply(glyph.box.origin + glyph.box.size.at(which)),
                      glyph.uv.origin + glyph.uv.size.at(which), color, state.alpha};
    };
    // The corners go round the box, so that the polygon's edges do not cross.
    return {corner({1, 0}), corner({1, 1}), corner({0, 1}), corner({0, 0})};
}

Color multiplied(Color a, Color b) {
    // The product is taken as int, so it does not wrap; a channel at kOpaque leaves the other as
    // it is.
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>(x * y / kOpaque); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// Glyphs are white: one laid over another only adds to its cover.
void layOver(Image& line, const Image& glyph, int left, int top) {
    constexpr std::size_t kAlpha = 3;  // red, green, blue, alpha
    // Visits only the overlap. Places and sizes are rounded separately, so a glyph may stick out
    // of the line's picture by a pixel.
    for (int row = std::max(0, -top); row < std::min(glyph.height, line.height - top); ++row) {
        for (int column = std::max(0, -left); column < std::min(glyph.width, line.width - left); ++column) {
            const auto alpha =
                glyph
                    .rgba[(static_cast<std::size_t>(row) * glyph.width + column) * Image::kChannels + kAlpha];
            auto* pixel = &line.rgba[(static_cast<std::size_t>(top + row) * line.width + left + column) *
                                     Image::kChannels];
            // The new glyph's cover scales down what lies beneath, so the sum cannot pass kOpaque.
            // With 255 for that, 128 over 128 gives 128 + 63 = 191.
            pixel[kAlpha] = static_cast<std::uint8_t>(alpha + pixel[kAlpha] * (kOpaque - alpha) / kOpaque);
            pixel[0] = pixel[1] = pixel[2] = kOpaque;
        }
    }
}

}  // namespace

Text::Text(std::string text, float fontSize) : fontSize_(fontSize) {
    setAnchor(kMiddleAnchor);
    setText(std::move(text));
}

void Text::setText(std::string text) {
    // An empty text from the constructor stops here too, as text_ starts empty.
    if (text == text_) return;
    text_ = std::move(text);
    characters_ = printableCharacters(text_);
    layOut();
}

void Text::setArea(Size area) {
    // Only the width decides where lines break, so a new height alone keeps the lines and their
    // pictures.
    if (std::exchange(area_, area).width == area.width) {
        fitBox();
    } else {
        layOut();
    }
}

float Text::textHeight() const {
    return static_cast<float>(lines_.size()) * lineHeight();
}

void Text::layOut() {
    Fonts& fonts = Fonts::getInstance();
    // With an infinite width, only line feeds break the text.
    const float width = area_.width > 0 ? area_.width : std::numeric_limits<float>::infinity();
    lines_ = breakLines(characters_, width, [&](char32_t one) { return fonts.advance(one) * fontSize_; });
    // The pictures are keyed by line index, so they would go on showing the old lines.
    linePictures_.clear();
    fitBox();
}

void Text::fitBox() {
    float widest = 0;
    for (const TextLine& line : lines_) widest = std::max(widest, line.width);
    setSize({area_.width > 0 ? area_.width : widest, area_.height > 0 ? area_.height : textHeight()});
}

float Text::lineHeight() const {
    return fontSize_ * kLineHeight;
}

float Text::indentOf(const TextLine& line) const {
    // Measured against the node's box, so without a set width the lines align to the widest one.
    const float spare = size().width - line.width;
    if (align_ == Align::Center) return spare / 2;
    return align_ == Align::Right ? spare : 0;
}

void Text::draw(Canvas& canvas, const DrawState& state) {
    // The inverse needs a determinant other than 0, and linesAbove divides by the line height.
    if (state.toWindow.determinant() == 0 || textHeight() <= 0) return;
    const Rect visible = state.toWindow.inverse().apply(canvas.visibleArea());
    const auto linesAbove = [this](float y) {
        const float count = (size().height - y) / lineHeight();
        return count > 0 ? static_cast<std::size_t>(std::min(count, static_cast<float>(lines_.size()))) : 0;
    };
    // A line needs about half its height inside the box. With lines of 25, a box of 60 shows two
    // and a box of 65 shows three. The inner min lets a box lower than one line still show the
    // first.
    const float bottom = std::max(visible.bottom(), std::min(lineHeight(), size().height) / 2);
    const LineRange inSight{linesAbove(visible.top()), std::min(linesAbove(bottom) + 1, lines_.size())};
    const float scale = std::max(state.toWindow.xAxis.length(), state.toWindow.yAxis.length());
    // The first draw has no earlier scale to compare with and counts as steady.
    const bool resizing = drawnScale_ != 0 && std::abs(scale - drawnScale_) > kScaleNoise;
    drawnScale_ = scale;
    const int glyphSize = glyphSizeFor(fontSize_ * scale, resizing);
    if (resizing) {
        linePictures_.clear();
        drawGlyphs(canvas, state, inSight, glyphSize, visible);
    } else {
        drawLines(canvas, state, inSight, glyphSize);
    }
}

void Text::drawGlyphs(Canvas& canvas, const DrawState& state, LineRange lines, int glyphSize,
                      const Rect& visible) const {
    std::vector<Fonts::Glyph> glyphs;
    for (std::size_t index = lines.first; index < lines.end; ++index)
        setLine(index, glyphSize, visible, glyphs);
    const Color color = multiplied(color_, tint());
    // One texture after the other, in the order of their first glyphs.
    for (auto next = glyphs.begin(); next != glyphs.end();) {
        // Bound to the texture, not to the glyph, because the partition moves the glyphs about.
        Texture& texture = *next->texture;
        const auto others = std::stable_partition(
            next, glyphs.end(), [&](const Fonts::Glyph& glyph) { return glyph.texture.get() == &texture; });
        Mesh mesh;
        for (; next != others; ++next) mesh.addPolygon(cornersOf(*next, state, color));
        mesh.draw(canvas, texture);
    }
}

void Text::drawLines(Canvas& canvas, const DrawState& state, LineRange lines, int glyphSize) {
    // Must come before the loop: whatever try_emplace finds there is then of the right glyph size.
    std::erase_if(linePictures_, [&](const auto& entry) {
        return entry.first < lines.first || entry.first >= lines.end || entry.second.glyphSize != glyphSize;
    });
    const Color color = multiplied(color_, tint());
    for (std::size_t index = lines.first; index < lines.end; ++index) {
        auto [known, isNew] = linePictures_.try_emplace(index);
        if (isNew) known->second = paintLine(index, glyphSize);
        const LinePicture& line = known->second;
        // An entry without a texture is kept as well, so a blank line is not painted again in each
        // frame.
        if (line.texture)
            canvas.drawPicture(*line.texture, state, {line.box.origin + startOf(index), line.box.size},
                               color);
    }
}

Text::LinePicture Text::paintLine(std::size_t index, int glyphSize) const {
    Fonts& fonts = Fonts::getInstance();
    const TextLine& line = lines_[index];
    std::vector<std::pair<Rect, Ref<const Image>>> glyphs;  // with their boxes from the line's start
    float pen = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Fonts::Glyph& glyph = fonts.glyph(characters_[i], glyphSize);
        if (glyph.pixels) {
            const Vec2 place{onPixel(pen, glyphSize), 0};
            glyphs.emplace_back(Rect{place + glyph.box.origin * fontSize_, glyph.box.size * fontSize_},
                                glyph.pixels);
        }
        // A glyph without pixels, such as a space, still moves the pen.
        pen += fonts.advance(characters_[i]) * fontSize_;
    }
    if (glyphs.empty()) return {glyphSize, nullptr, {}};

    Rect box = glyphs.front().first;
    for (const auto& [glyphBox, pixels] : glyphs) box = box.covering(glyphBox);
    const float pixelsPerUnit = static_cast<float>(glyphSize) / fontSize_;
    const auto inPixels = [pixelsPerUnit](float units) {
        return static_cast<int>(std::lround(units * pixelsPerUnit));
    };
    Image image = Image::blank(inPixels(box.size.width), inPixels(box.size.height));
    for (const auto& [glyphBox, pixels] : glyphs) {
        // Image rows run downwards while y runs upwards, hence the distance from the box's top. At
        // 2 pixels a unit, a glyph 1.5 units below it starts at row 3.
        layOver(image, *pixels, inPixels(glyphBox.left() - box.left()), inPixels(box.top() - glyphBox.top()));
    }
    Ref<Texture> texture = Texture::fromImage(std::move(image), pixelsPerUnit);
    const Size size = texture->size();
    // Rounding to whole pixels may have changed the size, so the box takes the texture's and stays
    // fixed at its top left.
    return {glyphSize, std::move(texture), {{box.left(), box.top() - size.height}, size}};
}

// A glyph starts on a whole pixel of its own size from the line's start, where the line's picture has it too.
float Text::onPixel(float pen, int glyphSize) const {
    const float pixelsPerUnit = static_cast<float>(glyphSize) / fontSize_;
    // At 2 pixels a unit, a pen at 7.3 gives round(14.6) / 2 = 7.5. Callers keep their own pen
    // unrounded, so the errors do not add up.
    return std::round(pen * pixelsPerUnit) / pixelsPerUnit;
}

Vec2 Text::startOf(std::size_t line) const {
    return {indentOf(lines_[line]),
            size().height - static_cast<float>(line) * lineHeight() - kBaseline * fontSize_};
}

void Text::setLine(std::size_t index, int glyphSize, const Rect& visible,
                   std::vector<Fonts::Glyph>& glyphs) const {
    Fonts& fonts = Fonts::getInstance();
    const TextLine& line = lines_[index];
    const Vec2 start = startOf(index);
    float pen = 0;
    for (std::size_t i = line.begin; i < line.end && start.x + pen <= visible.right(); ++i) {
        const Vec2 place = start + Vec2{onPixel(pen, glyphSize), 0};
        pen += fonts.advance(characters_[i]) * fontSize_;
        // The pen has already moved on, so this tests where the glyph's advance ends, while place
        // keeps its start.
        if (start.x + pen < visible.left()) continue;
        const Fonts::Glyph& glyph = fonts.glyph(characters_[i], glyphSize);
        if (!glyph.texture) continue;
        const Rect box{place + glyph.box.origin * fontSize_, glyph.box.size * fontSize_};
        // The copy carries its box in the node's units; the font's own box is in ems.
        glyphs.push_back({glyph.texture, glyph.uv, box, nullptr});
    }
}

}  // namespace babbelwin
