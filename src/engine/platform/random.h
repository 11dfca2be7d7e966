#pragma once

#include <cstdint>

namespace babbelwin {

// The same seed gives the same numbers on every machine, so a game can be replayed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Not negative.
    int next();
    // From 0 to `limit` - 1.
    int below(int limit) { return next() % limit; }
    // From `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    // From `low` up to, but not including, `high`.
    float uniform(float low = 0, float high = 1);

private:
    std::uint64_t state_;
};

}  // namespace babbelwin
