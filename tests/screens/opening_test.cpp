/*
 * Walks the first scenes as a player would: logo, title, then the choice that leads to the map.
 * Taps and stepped time go in, and the scene, host calls, sounds and node positions are read back.
 * Options have to be set before start(), which builds the game from them.
 */
#include "screens/screen_fixture.h"

namespace babbelwin {
namespace {

using Opening = ScreenFixture;

TEST_F(Opening, TheLogoLeadsToTheTitle) {
    start(SCENE_LOGO);
    // With the 0.06 s margin, the logo must still be up at about 0.44 s and the title must be
    // there at about 0.56 s.
    expectSwitchAfter(0.5, SCENE_HOME);
}

TEST_F(Opening, OnlyMoreGamesAnswersBeforeTheButtonsHaveGrown) {
    start(SCENE_HOME);
    for (const char* name : {"start", "common", "moregame"}) tap(part(name));
    // The taps came in the first frames. The wait gives a wrongly accepted one time to show its
    // effect.
    game->wait(3);
    EXPECT_EQ(scene(), SCENE_HOME);
    EXPECT_EQ(game->hostCalls().count("onCommon"), 0);
    EXPECT_EQ(game->hostCalls().count("onMore"), 1);

    game->drag(middleOf(part("common")), windowSize().middle());
    EXPECT_EQ(game->hostCalls().count("onCommon"), 1) << "the button is the one on which the touch began";
}

TEST_F(Opening, StartIsPressedOnceAndThenTheTitleTakesNoTouch) {
    start(SCENE_HOME);
    game->wait(3);
    tap(part("start"));
    game->wait(1);
    tap(part("start"));
    tap(part("moregame"));
    // The time runs from the last tap, so the switch comes a little over 1.63 s after start was
    // pressed.
    expectSwitchAfter(0.63, SCENE_CHOOSE);
    EXPECT_EQ(game->sounds().count("click_btn.mp3"), 1);
    EXPECT_EQ(game->hostCalls().count("onMore"), 0);
}

TEST_F(Opening, TheCommonButtonKeepsToTheCornerOfAWideWindow) {
    options.size = {2340, 1080};
    start(SCENE_HOME);
    game->wait(3);
    const Rect button = part("common").windowBox();
    // The gap is a tenth of the button's own size: one 200 wide would have to end at 2340 - 20 =
    // 2320.
    EXPECT_NEAR(button.right(), 2340 - 0.1 * button.size.width, 0.5);
    EXPECT_NEAR(button.bottom(), 0.1 * button.size.height, 0.5);
}

TEST_F(Opening, TheChoiceCanBeChangedAndShowsNextOnce) {
    start(SCENE_CHOOSE);
    tap(part("mm"));
    EXPECT_FALSE(buttons().isNextVisible());

    tap(part("bb"));
    game->wait(0.3);
    tap(part("bb2"));
    game->wait(0.3);
    EXPECT_TRUE(isTwins());
    EXPECT_EQ(part("bb").scale(), 1);
    EXPECT_GT(part("bb2").scale(), 1);
    EXPECT_TRUE(buttons().isNextVisible());
    EXPECT_EQ(game->sounds().count("lingling.mp3"), 1);
}

TEST_F(Opening, NextLeavesOnlyTheChoiceOnTheWidestWindow) {
    options.size = {2520, 1080};
    // Each pass starts a new game, so the second choice is not made on top of the first.
    for (const auto& [chosen, other] : {std::pair{"bb", "bb2"}, std::pair{"bb2", "bb"}}) {
        start(SCENE_CHOOSE);
        tap(part(chosen));
        tap(buttons().button("next"));
        game->wait(1);
        EXPECT_EQ(part(chosen).position(), (Vec2{512, 384}));
        EXPECT_FALSE(part(other).windowBox().overlaps({{}, windowSize()}));
        EXPECT_FALSE(part("mm").isVisible());
        expectSwitchAfter(1.5, SCENE_MAP);
    }
}

TEST_F(Opening, AfterNextTheChoiceIsFinal) {
    for (const bool heldThroughNext : {false, true}) {
        start(SCENE_CHOOSE);
        tap(part("bb"));
        // Finger 1 stays down across the tap on Next, so its release arrives when the choice is
        // already final.
        if (heldThroughNext) game->press(middleOf(part("bb")), 1);
        tap(buttons().button("next"));
        game->wait(0.6);
        if (heldThroughNext) game->release(1);
        tap(part("bb"));
        tap(part("bb2"));
        EXPECT_FALSE(buttons().isNextVisible());
        EXPECT_FALSE(isTwins());
    }
}

}  // namespace
}  // namespace babbelwin
