#pragma once

#include <string_view>

#include "engine/scene/sprite.h"

namespace babbelwin {

// A picture that is uncovered from the left. It starts full.
class ProgressBar : public Sprite {
public:
    explicit ProgressBar(std::string_view picture) : Sprite(picture) {}

    float percent() const { return percent_; }
    // Clamped to 0..100.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    static constexpr float kFull = 100;

    float percent_ = kFull;
};

}  // namespace babbelwin
