#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/handles.h"

namespace babbelwin {

// A particle file. art/README.md says what its keys mean.
struct ParticleEffect {
    struct Range {
        float low = 0;
        float high = 0;
    };

    // Each file is read once. One that is damaged is an Error that names it.
    static Ref<const ParticleEffect> load(std::string_view file);

    std::vector<std::string> pictures;
    int count = 0;
    float rate = 0;
    float duration = 0;  // infinite if it streams for ever
    Range life{1, 1};
    Range speed;
    Range angle{0, 360};
    Range size{32, 32};
    Range endSize{1, 1};
    Range rotation;
    Range spin;
    Vec2 spread;
    Vec2 gravity;
    float drag = 0;
    std::vector<Color> colors;
    float fadeIn = 0;
    float fadeOut = 0;
    bool additive = false;
};

}  // namespace babbelwin
