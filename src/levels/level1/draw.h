#pragma once

#include <algorithm>
#include <vector>

#include "engine/engine.h"

namespace babbelwin {

// So many different kinds, numbered from 1 to `kinds`, in a random order. `never` is left out.
template <class Kind>
std::vector<Kind> drawDifferent(std::size_t count, int kinds, Kind never = {}) {
    std::vector<Kind> drawn;
    while (drawn.size() < count) {
        const auto kind = static_cast<Kind>(dice().between(1, kinds));
        if (kind != never && std::ranges::count(drawn, kind) == 0) drawn.push_back(kind);
    }
    return drawn;
}

}  // namespace babbelwin
