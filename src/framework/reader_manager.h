#pragma once

#include <string_view>

#include "engine/assets/layout.h"
#include "framework/screen_manager.h"

namespace babbelwin {

enum ALIGNTYPE : int {
    ALIGN_NONE = 1,
    ALIGN_CENTER = 2,
    ALIGN_LEFT_BOTTOM = 3,
    ALIGN_LEFT_TOP = 4,
    ALIGN_LEFT_CENTER = 5,
    ALIGN_TOP_CENTER = 6,
    ALIGN_RIGHT_BOTTOM = 7,
    ALIGN_RIGHT_TOP = 8,
    ALIGN_RIGHT_CENTER = 9,
    ALIGN_BOTTOM_CENTER = 10,
};

enum SCALETYPE : int {
    SCALE_NONE = 1,
    SCALE_BIG = 2,     // covers the window
    SCALE_SMALL = 3,   // fits into it
    SCALE_FULL = 4,    // stretched to it
    SCALE_FULL_X = 5,  // as wide as it
    SCALE_FULL_Y = 6,  // as tall as it
};

// Loads layouts, fitted to the window.
class QuibReaderManager {
public:
    // A centred layout is anchored where it is centred, so that it grows and shrinks about that point.
    static Ref<Layout> getNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale,
                                         Size design = kDesignSize);
    // For the upright popups, which keep their anchor in the corner.
    static Ref<Layout> getNodeFromStudio680_1024(std::string_view file, ALIGNTYPE align, SCALETYPE scale);
    // With its timeline playing. One that does not loop removes itself at the end.
    static Ref<Layout> getActionNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale,
                                               bool loop = true);
};

}  // namespace babbelwin
