/*
 * Checks text from bytes to pixels: decoding UTF-8, breaking lines, sizing the box, and drawing
 * with glyph atlases and line pictures. The first tests call plain functions and compare their
 * results. The drawing tests put a Text in the running scene of a bench that draws, take
 * screenshots, and measure them with inkOf or compare them byte by byte. Texture counts show what
 * a long text keeps in memory.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/bench.h"

namespace babbelwin {
namespace {

// The box around all that is not black, with y pointing up.
Rect inkOf(const Image& image) {
    // These start beyond any pixel, so the first ink sets them. An image without ink yields a
    // hugely negative size, which fails the tests that ask for a least width or height.
    Vec2 low{1e9F, 1e9F};
    Vec2 high;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows are stored from the top down, so y 0 reads the last row. The pixel's first
            // channel alone decides whether it is ink.
            if (image.rgba[(image.height - 1 - y) * image.bytesPerRow() + x * Image::kChannels] == 0)
                continue;
            const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
            low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
            high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
        }
    }
    // The difference of pixel indexes, so ink in columns 3 to 7 has a width of 4, not 5.
    return {low, {high.x - low.x, high.y - low.y}};
}

TEST(TextTest, BrokenUtf8CostsOnlyTheBrokenCharacter) {
    // One replacement character stands for a whole bad sequence, and the z after a sequence cut
    // short survives. Overlong forms, surrogates and values above U+10FFFF are bad too. In the
    // last case the byte order mark, the carriage return and the null vanish and the tab becomes a
    // space; the null is appended separately because it would end the literal.
    const std::vector<std::pair<std::string, std::u32string>> cases{
        {"aé宝😀", U"aé宝😀"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\x80z", U"\uFFFDz"},
        {"\xE5\xAEz", U"\uFFFDz"},
        {"a\xE5\xAE", U"a\uFFFD"},
        {"\xC0\x80", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD"},
        {std::string("\uFEFFa\r\n\tb") + '\0', U"a\n b"},
    };
    for (const auto& [bytes, characters] : cases) EXPECT_EQ(printableCharacters(bytes), characters);
}

TEST(TextTest, BreaksLinesWhereAReaderExpects) {
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    // With characters of width 1, the width is the number that fits. Spaces at a break vanish, but
    // those after a newline stay, and a final newline opens no further line. A word too long for a
    // line starts a new one and is cut there. Chinese breaks between characters, except that 。 may
    // not begin a line, so 三 moves down with it, and （ may not end one. A line takes at least one
    // character, however narrow the area.
    const std::vector<Case> cases{
        {U"", 5, {}},
        {U"ab cd   ef", 5, {U"ab cd", U"ef"}},
        {U"a\n\n b\n", 5, {U"a", U"", U" b"}},
        {U"a bcdefgh i", 5, {U"a", U"bcdef", U"gh i"}},
        {U"一二三四五", 3, {U"一二三", U"四五"}},
        {U"一二三。四", 3, {U"一二", U"三。四"}},
        {U"一二（三）", 3, {U"一二", U"（三）"}},
        {U"一二abc", 4, {U"一二", U"abc"}},
        {U"ab", 0.5F, {U"a", U"b"}},
    };
    for (const Case& one : cases) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : breakLines(one.text, one.width, [](char32_t) { return 1.0F; })) {
            lines.push_back(one.text.substr(line.begin, line.end - line.begin));
            // The width leaves out the spaces dropped at the break, as the range from begin to end
            // does.
            EXPECT_EQ(line.width, lines.back().size());
        }
        EXPECT_EQ(lines, one.lines);
    }
}

TEST(TextTest, TheBoxFitsTheTextWhereTheAreaLeavesItOpen) {
    const Bench bench;
    const auto text = create<Text>("one two", 20.0F);
    const Size oneLine = text->size();

    text->setArea({oneLine.width - 1, 0});
    // One unit too narrow for a single line, so the text wraps to two. Height 0 lets the box grow
    // with them, while a fixed 500 leaves textHeight as it was.
    EXPECT_EQ(text->size(), (Size{oneLine.width - 1, 2 * oneLine.height}));
    text->setArea({oneLine.width - 1, 500});
    EXPECT_EQ(text->size().height, 500);
    EXPECT_EQ(text->textHeight(), 2 * oneLine.height);
}

TEST(TextTest, DrawsEveryKindOfCharacterAlignedInsideItsBox) {
    Bench bench({.size = {300, 100}, .draws = true});
    Text& text = runningScene().add(create<Text>("", 40.0F));
    text.setArea({200, 0});
    text.setPosition({150, 50});
    text.setAlign(Text::Align::Right);
    // Latin with a descender, Chinese, an emoji, and a bad byte, which must show something visible
    // as well.
    for (const char* sample : {"Hg", "宝", "😀", "\xFF"}) {
        text.setText(sample);
        const Rect ink = inkOf(bench.screenshot());
        EXPECT_NEAR(ink.right(), text.box().right(), 6) << sample;
        EXPECT_GT(ink.size.height, 20) << sample;
        EXPECT_TRUE(ink.bottom() >= text.box().bottom() && ink.top() <= text.box().top()) << sample;
    }
}

// In UTF-8: far more than one atlas holds.
std::string everyChineseCharacter() {
    std::string text;
    // 20896 characters, all in the range that UTF-8 writes as three bytes. 宝, 0x5B9D, becomes E5
    // AE 9D.
    for (int code = 0x4E00; code < 0x9FA0; ++code) {
        for (const int byte : {0xE0 | code >> 12, 0x80 | (code >> 6 & 0x3F), 0x80 | (code & 0x3F)})
            text += static_cast<char>(byte);
    }
    return text;
}

TEST(TextTest, OnlyWhatIsInSightOfALongTextGetsTextures) {
    Bench bench({.size = {200, 100}, .draws = true});
    std::string policy;
    while (policy.size() < 100'000) policy += everyChineseCharacter();
    const std::size_t before = Texture::liveCount();
    Text& text = runningScene().add(create<Text>(policy + "\nA\nA\nA\nA\nA\nB", 20.0F));
    text.setArea({200, 0});
    text.setAnchor({});
    // Measuring and wrapping the text must not create textures; that waits for drawing.
    EXPECT_EQ(Texture::liveCount(), before);

    // The atlas, and a picture for each line in sight, which goes with it.
    constexpr std::size_t kMostLinesInSight = 5;
    EXPECT_GT(inkOf(bench.screenshot()).size.height, 80);
    // More than the atlas alone, so at least one line has its picture.
    EXPECT_GT(Texture::liveCount(), before + 1);
    EXPECT_LE(Texture::liveCount(), before + 1 + kMostLinesInSight);
    // Brings other lines into the window. The limit holds again only if the pictures of those that
    // left were released.
    text.setPosition({0, -1000});
    bench.engine().draw();
    EXPECT_LE(Texture::liveCount(), before + 1 + kMostLinesInSight);
}

TEST(TextTest, ALineDrawnAsOnePictureLooksLikeItsGlyphs) {
    Bench bench({.size = {300, 100}, .draws = true});
    // At this size a text that grows takes glyphs of the same size, drawn one by one.
    Text& text = runningScene().add(create<Text>("Babbelwin, 宝宝 ok?", 32.0F));
    text.setPosition({150, 50});
    const Image steady = bench.screenshot();
    // Enough to count as growing, yet it shifts a pixel by less than 0.03 across a width of 300.
    text.setScale(1.000'1F);
    const Image growing = bench.screenshot();
    // Scaled a little, edges filter a little differently; a glyph out of place would differ by far more.
    constexpr int kFilteringNoise = 32;
    for (std::size_t i = 0; i < steady.rgba.size(); ++i) {
        // Stops at the first bad byte, where an expectation would report thousands.
        ASSERT_LE(std::abs(steady.rgba[i] - growing.rgba[i]), kFilteringNoise) << "byte " << i;
    }
    const Rect ink = inkOf(steady);
    const Rect inkGrowing = inkOf(growing);
    EXPECT_NEAR(ink.left(), inkGrowing.left(), 1);
    EXPECT_NEAR(ink.right(), inkGrowing.right(), 1);
    EXPECT_NEAR(ink.top(), inkGrowing.top(), 1);
    // Two black screenshots would pass the comparisons of bytes, so this makes sure that the text
    // was drawn.
    EXPECT_GT(inkOf(steady).size.width, 200);
}

TEST(TextTest, AGlyphLooksTheSameWhicheverAtlasItLandsOn) {
    Bench bench({.size = {400, 400}, .draws = true});
    Text& text = runningScene().add(create<Text>("宝g", 100.0F));
    text.setAnchor({});
    text.setArea({400, 400});
    const Image first = bench.screenshot();
    // Enough others to fill every atlas, so that the first is forgotten on the way.
    const std::string others = everyChineseCharacter();
    for (std::size_t page = 0; page < 30; ++page) {
        // 36 bytes are exactly 12 characters of three bytes, so none is cut in half; 30 pages make
        // 360 different glyphs.
        text.setText(others.substr(page * 36, 36));
        bench.engine().draw();
    }
    text.setText("宝g");
    const auto alike = [](int a, int b) { return std::abs(a - b) <= 2; };
    EXPECT_TRUE(std::ranges::equal(bench.screenshot().rgba, first.rgba, alike));
}

}  // namespace
}  // namespace babbelwin
