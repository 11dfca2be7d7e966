/*
 * Checks that a waiting place the window would show is moved just beyond its edge, while a place
 * already out of sight stays as it is.
 */
#include "levels/common/motions.h"

#include <gtest/gtest.h>

#include "framework/game.h"
#include "support/bench.h"

namespace babbelwin {
namespace {

TEST(Motions, AWaitingPlaceMovesOutOnlyWhereTheWindowWouldShowIt) {
    const Bench bench({.size = {3584, 1536}});
    const auto layout = create<Node>();  // the design, centred: the window reaches from -384 to 1408
    layout->setScale(2);
    layout->setX(768);
    Node& thing = layout->add(create<Node>());
    thing.setSize({200, 100});
    thing.setAnchor({0.25F, 0});
    thing.setX(500);

    // The thing reaches 150 to the right of its x and 50 to the left, and 30 more are kept clear:
    // -384 - 150 - 30 = -564, and 1408 + 50 + 30 = 1488.
    EXPECT_FLOAT_EQ(beyondWindow(thing, -200), -564);
    EXPECT_FLOAT_EQ(beyondWindow(thing, 1200), 1488);
    EXPECT_EQ(beyondWindow(thing, -1000), -1000);
    EXPECT_EQ(beyondWindow(thing, 1600), 1600);
}

}  // namespace
}  // namespace babbelwin
