/*
 * Works out where each track stands at a given time and lets its setter show that on the node. A
 * timeline hands the same clock to its tracks; each adds its phase, wraps the sum into its own
 * length and looks for the keys on either side.
 */
#include "engine/assets/timeline.h"

#include <algorithm>
#include <cmath>

namespace babbelwin {
namespace {

// Step stays at 0, so the earlier key's value holds until the next key. Smooth starts and ends
// gently: 0.25 becomes 0.15625.
float eased(Track::Easing easing, float progress) {
    if (easing == Track::Easing::Step) return 0;
    if (easing == Track::Easing::Linear) return progress;
    return progress * progress * (3 - 2 * progress);
}

// The very end still belongs to the first round, so a track played once stops on its last key.
float withinRound(double seconds, double length) {
    if (length <= 0) return 0;
    // With a length of 2, 5 seconds become 1, and -0.5 becomes 1.5.
    if (seconds < 0 || seconds > length) seconds -= std::floor(seconds / length) * length;
    return static_cast<float>(seconds);
}

}  // namespace

void Track::showAt(double seconds) const {
    if (!node) return;
    const float time = withinRound(seconds + phase, keyTimes.back());
    const auto next =
        static_cast<std::size_t>(std::upper_bound(keyTimes.begin(), keyTimes.end(), time) - keyTimes.begin());
    // Before the first key and from the last one on, both indexes name the same key, which also
    // avoids a division by zero below. With keys at 0, 1 and 3, time 2 lies halfway between the
    // second and the third.
    const std::size_t from = next == 0 ? 0 : next - 1;
    const std::size_t to = std::min(next, keyTimes.size() - 1);
    const float progress = from == to ? 0 : (time - keyTimes[from]) / (keyTimes[to] - keyTimes[from]);
    set(*node, from, to, eased(easing, progress));
}

float Timeline::seconds() const {
    float longest = 0;
    for (const Track& track : tracks) longest = std::max(longest, track.keyTimes.back());
    return longest;
}

void Timeline::showAt(double seconds) const {
    for (const Track& track : tracks) track.showAt(seconds);
}

}  // namespace babbelwin
