/*
 * Shows the left part of a picture, cutting the drawn box and the stretch of texture by the same
 * fraction so that nothing is squeezed.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace babbelwin {

void ProgressBar::setPercent(float percent) {
    // NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, kFull) : 0;
}

void ProgressBar::draw(Canvas& canvas, const DrawState& state) {
    if (!texture() || percent_ == 0) return;
    const float filled = percent_ / kFull;
    canvas.drawPicture(*texture(), state, {{}, {size().width * filled, size().height}}, tint(),
                       {{}, {filled, 1}});
}

}  // namespace babbelwin
