#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/actions/scheduler.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace babbelwin {

// The most nodes that lived at once in each minute of play. `play` makes a move and lets time pass.
inline std::vector<std::size_t> peakNodesEachMinute(int minutes, const std::function<void()>& play) {
    constexpr double kMinute = 60;
    std::vector<std::size_t> peaks;
    const double start = Engine::current().scheduler().seconds();
    for (int minute = 1; minute <= minutes; ++minute) {
        std::size_t peak = 0;
        while (Engine::current().scheduler().seconds() < start + minute * kMinute) {
            play();
            peak = std::max(peak, Node::liveCount());
        }
        peaks.push_back(peak);
    }
    return peaks;
}

// Whether no later minute had more nodes than the first.
inline testing::AssertionResult isFlat(const std::vector<std::size_t>& peaks) {
    if (std::ranges::all_of(peaks, [&](std::size_t peak) { return peak <= peaks.front(); })) {
        return testing::AssertionSuccess();
    }
    testing::AssertionResult failure = testing::AssertionFailure() << "the peaks of the minutes were";
    for (const std::size_t peak : peaks) failure << ' ' << peak;
    return failure;
}

}  // namespace babbelwin
