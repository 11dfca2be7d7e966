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
    return static_cast<int>(std::exp2(std::floor(std::log2(wanted) * steps) / steps));
}

std::array<Vertex, 4> cornersOf(const Fonts::Glyph& glyph, const DrawState& state, Color color) {
    const auto corner = [&](Vec2 which) {
        return Vertex{state.toWindow.apply(glyph.box.origin + glyph.box.size.at(which)),
                      glyph.uv.origin + glyph.uv.size.at(which), color, state.alpha};
    };
    return {corner({1, 0}), corner({1, 1}), corner({0, 1}), corner({0, 0})};
}

Color multiplied(Color a, Color b) {
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>(x * y / kOpaque); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

}  // namespace

Text::Text(std::string text, float fontSize) : fontSize_(fontSize) {
    setAnchor(kMiddleAnchor);
    setText(std::move(text));
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    characters_ = printableCharacters(text_);
    layOut();
}

void Text::setArea(Size area) {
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
    const float width = area_.width > 0 ? area_.width : std::numeric_limits<float>::infinity();
    lines_ = breakLines(characters_, width, [&](char32_t one) { return fonts.advance(one) * fontSize_; });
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
    const float spare = size().width - line.width;
    if (align_ == Align::Center) return spare / 2;
    return align_ == Align::Right ? spare : 0;
}

void Text::draw(Canvas& canvas, const DrawState& state) {
    if (state.toWindow.determinant() == 0 || textHeight() <= 0) return;
    const Rect visible = state.toWindow.inverse().apply(canvas.visibleArea());
    const auto linesAbove = [this](float y) {
        const float count = (size().height - y) / lineHeight();
        return count > 0 ? static_cast<std::size_t>(std::min(count, static_cast<float>(lines_.size()))) : 0;
    };
    const float bottom = std::max(visible.bottom(), std::min(lineHeight(), size().height) / 2);
    const std::size_t end = std::min(linesAbove(bottom) + 1, lines_.size());
    const float scale = std::max(state.toWindow.xAxis.length(), state.toWindow.yAxis.length());
    const bool resizing = drawnScale_ != 0 && std::abs(scale - drawnScale_) > kScaleNoise;
    drawnScale_ = scale;
    const int glyphSize = glyphSizeFor(fontSize_ * scale, resizing);

    std::vector<Fonts::Glyph> glyphs;
    for (std::size_t index = linesAbove(visible.top()); index < end; ++index) {
        setLine(index, glyphSize, visible, glyphs);
    }
    const Color color = multiplied(color_, tint());
    // One texture after the other, in the order of their first glyphs.
    for (auto next = glyphs.begin(); next != glyphs.end();) {
        Texture& texture = *next->texture;
        const auto others = std::stable_partition(
            next, glyphs.end(), [&](const Fonts::Glyph& glyph) { return glyph.texture.get() == &texture; });
        Mesh mesh;
        for (; next != others; ++next) mesh.addPolygon(cornersOf(*next, state, color));
        mesh.draw(canvas, texture);
    }
}

void Text::setLine(std::size_t index, int glyphSize, const Rect& visible,
                   std::vector<Fonts::Glyph>& glyphs) const {
    Fonts& fonts = Fonts::getInstance();
    const TextLine& line = lines_[index];
    Vec2 pen{indentOf(line),
             size().height - static_cast<float>(index) * lineHeight() - kBaseline * fontSize_};
    for (std::size_t i = line.begin; i < line.end && pen.x <= visible.right(); ++i) {
        const Vec2 place = pen;
        pen.x += fonts.advance(characters_[i]) * fontSize_;
        if (pen.x < visible.left()) continue;
        const Fonts::Glyph& glyph = fonts.glyph(characters_[i], glyphSize);
        if (!glyph.texture) continue;
        const Rect box{place + glyph.box.origin * fontSize_, glyph.box.size * fontSize_};
        glyphs.push_back({glyph.texture, glyph.uv, box});
    }
}

}  // namespace babbelwin
