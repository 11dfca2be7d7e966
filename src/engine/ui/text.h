#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/fonts.h"
#include "engine/ui/line_breaking.h"

namespace babbelwin {

// UTF-8 text, from the top of its content box down. It starts white, left-aligned and anchored in the middle.
class Text : public Node {
public:
    enum class Align { Left, Center, Right };

    Text(std::string text, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setColor(Color color) { color_ = color; }
    void setAlign(Align align) { align_ = align; }
    // The content box; lines wrap at its width. A side that is 0 is as long as the text needs.
    // Lines that fall below it are not drawn.
    void setArea(Size area);
    // Of all the lines, whatever the area's height.
    float textHeight() const;

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    // Lines from `first` to one before `end`.
    struct LineRange {
        std::size_t first;
        std::size_t end;
    };
    // A line drawn once into a picture of its own: the rasteriser takes far longer over its glyphs.
    struct LinePicture {
        int glyphSize = 0;
        Ref<Texture> texture;  // null if the line shows nothing
        Rect box;              // from the line's start on its baseline
    };

    void layOut();
    void fitBox();
    float lineHeight() const;
    float indentOf(const TextLine& line) const;
    // Where a line starts, on its baseline.
    Vec2 startOf(std::size_t line) const;
    float onPixel(float pen, int glyphSize) const;
    // While the text grows or shrinks, its glyphs are drawn one by one.
    void drawGlyphs(Canvas& canvas, const DrawState& state, LineRange lines, int glyphSize,
                    const Rect& visible) const;
    void drawLines(Canvas& canvas, const DrawState& state, LineRange lines, int glyphSize);
    LinePicture paintLine(std::size_t index, int glyphSize) const;
    // Adds the glyphs of a line that are in sight, with their boxes in the node.
    void setLine(std::size_t index, int glyphSize, const Rect& visible,
                 std::vector<Fonts::Glyph>& glyphs) const;

    std::string text_;
    float fontSize_;
    Color color_ = kWhite;
    Align align_ = Align::Left;
    Size area_;
    std::u32string characters_;
    std::vector<TextLine> lines_;
    float drawnScale_ = 0;                             // in the window, when it was last drawn
    std::map<std::size_t, LinePicture> linePictures_;  // of the lines in sight
};

}  // namespace babbelwin
