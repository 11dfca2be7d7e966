#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/render/atlas.h"

namespace babbelwin {

// The main font, and the fallback font for what it lacks. Lengths are in ems: multiples of the font size.
class Fonts : public Singleton<Fonts> {
public:
    struct Glyph {
        Ref<Texture> texture;     // white; null if there is nothing to see
        Rect uv;                  // its part of the texture, which it shares with others
        Rect box;                 // from the pen's place on the baseline
        Ref<const Image> pixels;  // what the texture holds there
    };

    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // How far a character moves the pen. The same at every size, so lines break alike at every scale.
    float advance(char32_t character);
    // Good until the next call.
    const Glyph& glyph(char32_t character, int pixelsPerEm);

private:
    class Face;

    // The face to draw a character with; one that no face has is drawn as a question mark.
    std::pair<Face&, char32_t> choose(char32_t character);
    Glyph keep(const Image& image, const Rect& box);
    void forgetOldestAtlas();

    // Both are opened for the first text, so that no frame in play has to.
    std::unique_ptr<Face> main_;
    std::unique_ptr<Face> fallback_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    std::vector<Atlas> atlases_;  // the last one is being filled
};

}  // namespace babbelwin
