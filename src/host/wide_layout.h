#pragma once

#include <cmath>
#include <string_view>

#include "framework/reader_manager.h"

namespace babbelwin {

// The screens for parents are drawn for 1024 x 680; their files' names say "heng", landscape.
inline Ref<Layout> loadWideLayout(std::string_view file, ALIGNTYPE align, SCALETYPE scale = SCALE_SMALL) {
    return QuibReaderManager::getNodeFromStudio(file, align, scale, kWideDesignSize);
}

// The width of the notch on the left, in whole units.
inline float safeInset() {
    return std::trunc(safeArea().left());
}

}  // namespace babbelwin
