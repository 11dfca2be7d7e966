#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "autoplay/game.h"

namespace babbelwin {

// The game as it is once a parent has agreed, with the rating prompt out of the way.
class ScreenFixture : public testing::Test {
protected:
    // Far enough from a moment that the step in which an action starts does not matter.
    static constexpr double kMargin = 0.06;

    ScreenFixture() {
        options.store->setBool("yinsi_agree", true);
        options.store->setBool("has_pingfen", true);
    }

    // A new run of the game on the same store.
    void start(CURRENTSCENE scene) {
        game.reset();
        game = std::make_unique<Game>(options);
        game->enter(scene);
        game->step();
    }

    static Node& part(std::string_view path) { return currentView()->part(path); }
    static CURRENTSCENE scene() { return screens().getCurrentScene(); }
    void tap(const Node& node) const { game->tap(middleOf(node)); }

    void expectSwitchAfter(double seconds, CURRENTSCENE next) const {
        const CURRENTSCENE before = scene();
        game->wait(seconds - kMargin);
        EXPECT_EQ(scene(), before);
        game->wait(2 * kMargin);
        EXPECT_EQ(scene(), next);
    }

    BenchOptions options;
    std::unique_ptr<Game> game;
};

}  // namespace babbelwin
