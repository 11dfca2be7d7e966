/*
 * Follows the countdown overlay from its fading in, through the tap on its button, to the start it
 * reports. Each test puts the overlay over the view of a running game, touches it directly and
 * lets time pass in small waits. The overlay removes itself when it is done, so it is held weakly,
 * and its callbacks are counted in the fixture.
 */
#include "levels/common/ready_go.h"

#include <gtest/gtest.h>

#include "autoplay/game.h"

namespace babbelwin {
namespace {

class ReadyGoTest : public testing::Test {
protected:
    ReadyGoTest() {
        game.enter(SCENE_TROPHY);
        game.wait(0.5);  // until the view may play its first effect
    }

    Weak<ReadyGo> show(bool go, float startDelay) {
        auto& view = currentView()->as<QuibBaseView>();
        return view.add(create<ReadyGo>(view, ReadyGo::Options{.go = go,
                                                               .startDelay = startDelay,
                                                               .onButtonReady = [this] { ++timesReady; },
                                                               .onStart = [this] { ++timesStarted; }}));
    }
    static bool tap(ReadyGo& overlay, Vec2 point = windowSize().middle()) {
        Touch touch;
        touch.location = point;
        // Goes past the game's own handling of touches, so the result tells whether the overlay
        // itself took this one.
        return overlay.onTouchBegan(touch);
    }
    static std::string shownOf(const ReadyGo& overlay) {
        std::string shown;
        for (const std::string_view name : {"Go", "again", "3", "2", "1"}) {
            // A part at this opacity or below counts as hidden. The names are joined, so two
            // digits seen together would give "32" and match neither.
            if (overlay.part(name).opacity() > OPACITY_ARMED) shown += name;
        }
        return shown;
    }

    Game game;
    int timesReady = 0;
    int timesStarted = 0;
};

TEST_F(ReadyGoTest, TakesOneTapOnItsButtonOnceThatHasFadedIn) {
    for (const bool go : {true, false}) {
        const Weak<ReadyGo> overlay = show(go, 0);
        game.wait(0.2);
        // After 0.2 s the button is still fading in; after 0.35 s it takes a tap, but not one
        // beside it at (900, 100), and only once.
        EXPECT_FALSE(tap(*overlay));
        game.wait(0.15);
        EXPECT_EQ(shownOf(*overlay), go ? "Go" : "again");
        EXPECT_FALSE(tap(*overlay, {900, 100}));
        EXPECT_TRUE(tap(*overlay));
        EXPECT_FALSE(tap(*overlay));
        game.wait(1.95);
        // With no delay, the overlay has gone 1.95 s after the tap.
        EXPECT_FALSE(overlay);
    }
    EXPECT_EQ(timesReady, 2);
    EXPECT_EQ(timesStarted, 2);
}

TEST_F(ReadyGoTest, CountsDownAndStartsAfterItsDelay) {
    const Weak<ReadyGo> overlay = show(true, 1);
    game.wait(0.35);
    tap(*overlay);
    // Looks 0.5, 1, 1.5 and 2 s after the tap; at the last the digits are over but the start is
    // still to come.
    for (const std::string_view digit : {"3", "2", "1", ""}) {
        game.wait(0.5);
        EXPECT_EQ(shownOf(*overlay), digit);
    }
    EXPECT_EQ(game.sounds().count("daojishi.mp3"), 1);
    EXPECT_EQ(game.sounds().count("readygo.mp3"), 1);
    game.wait(0.85);
    // This is 2.85 s after the tap and the next check 2.95 s: the delay of 1 s is added to the
    // countdown of about 1.9 s.
    EXPECT_EQ(timesStarted, 0);
    game.wait(0.1);
    EXPECT_EQ(timesStarted, 1);
}

}  // namespace
}  // namespace babbelwin
