#include "engine/platform/random.h"

namespace babbelwin {

// A counter, stirred by two rounds of shift and multiply, so that neighbouring seeds have nothing in common.
int Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return static_cast<int>(bits >> 33U);
}

float Random::uniform(float low, float high) {
    constexpr int kFloatSteps = 1 << 24;
    return low + (high - low) * (static_cast<float>(below(kFloatSteps)) / kFloatSteps);
}

}  // namespace babbelwin
