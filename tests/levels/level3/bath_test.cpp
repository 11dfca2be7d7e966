/*
 * Plays the bath with one baby and with twins, mostly with fingers that come too early, too late
 * or twice. The fixture enters the scene and then makes the moves of the automatic route until a
 * named stage is reached. From there a test does its own odd thing and looks at the stage, the
 * bar, the opacity of parts, the hints and the looping sounds. Tests that visit several stages
 * name them in the order in which the bath goes through them.
 */
#include <gmock/gmock.h>

#include "autoplay/navigation.h"
#include "autoplay/routes/level3_moves.h"
#include "engine/input/input.h"

namespace babbelwin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Its parameter says whether there are twins.
class Bath : public testing::TestWithParam<bool> {
protected:
    Bath() { game_.enter(SCENE_LEVEL3, GetParam()); }

    static Node& part(std::string_view path) { return currentView()->part(path); }
    // The insects are on a different panel when there are twins, so tests for both kinds of bath
    // have to ask for it here.
    static Node& insectPanel() { return part(isTwins() ? "bikong" : "toufa"); }
    bool isLooping(std::string_view name) { return game_.sounds().isLooping(name); }

    void playTo(const std::string& stage) {
        const auto isThere = [&] { return bath::stage() == stage; };
        // After each move the stage gets up to 1.2 s to arrive, and play stops as soon as it does,
        // so a test begins right at the start of its stage.
        playUntil(player_, stage, isThere, [&] {
            bath::makeMove(player_);
            player_.waitUntil(isThere, 1.2);
        });
    }

    // Does a tool's work, and grabs the tool again as soon as it has flown back, just before it is checked.
    void finishAndGrab(std::string_view tool) {
        bath::makeMove(player_);
        // The tool can be grabbed again only when its drag copy has gone. The assertion below
        // makes sure that the second grab took hold.
        player_.waitUntil([] { return !effects().hasDragCopy(); }, 1);
        player_.press(middleOf(part(tool)));
        ASSERT_TRUE(effects().hasDragCopy());
    }

    // Has to be declared before the player, which is built from it, because members are built in
    // the order of their declaration.
    Game game_;
    Player player_{game_};
};

// The same fixture under two more names, so that tests can be run for one kind of bath only. Those
// of the base run for both.
class OneBabyBath : public Bath {};
class TwinsBath : public Bath {};

INSTANTIATE_TEST_SUITE_P(, Bath, testing::Bool());
INSTANTIATE_TEST_SUITE_P(, OneBabyBath, testing::Values(false));
INSTANTIATE_TEST_SUITE_P(, TwinsBath, testing::Values(true));

TEST_P(OneBabyBath, TheTapOpensItsPanelOnlyOnceAndNotInTheFirstSecond) {
    const auto opens = [&] {
        player_.tap(part("yugang/shuilongtou"));
        player_.wait(0.6);
        return part("shuilongtou").opacity() == OPACITY_DONE;
    };
    // The first tap comes at once and must fail. With the 0.6 s inside the lambda and the 0.5 s
    // below, the second comes after 1.1 s.
    EXPECT_FALSE(opens());
    player_.wait(0.5);
    EXPECT_TRUE(opens());
    playTo("into-tub");
    EXPECT_FALSE(opens());
}

TEST_P(OneBabyBath, TheWaterIsRightStrictlyInsideTheGreenAndAfterASecond) {
    struct Try {
        double seconds;
        float markerX;
        bool right;
    };
    playTo("temperature");
    // The first try has a good place but too little time, the second enough time but a place at
    // the edge. The third is right after only 0.1 s, so the second of water is not asked for again
    // at every tap.
    for (const Try attempt : {Try{0.5, 560, false}, Try{1.1, 479.54F, false}, Try{0.1, 479.6F, true},
                              Try{0.1, 649.11F, false}, Try{0.1, 649, true}}) {
        player_.tap(part("shuilongtou/cg_reshui"));
        player_.wait(attempt.seconds);
        // The marker is stopped before it is placed, or it would move on from the exact value
        // under test.
        part("shuilongtou/shuiwentiao").stopActions();
        part("shuilongtou/shuiwentiao").setX(attempt.markerX);
        player_.tap(part("shuilongtou/cg_reshui"));
        player_.wait(0.6);
        // The close button is out only while the last try was right, so the fourth try has to take
        // it away again.
        EXPECT_EQ(part("shuilongtou/close").scale() > 0, attempt.right) << attempt.markerX;
        EXPECT_EQ(part("shuilongtou/cg_reshui/cg_reshui").rotation(), 0);
        EXPECT_FALSE(isLooping("shuilongtou.mp3"));
    }
}

TEST_P(OneBabyBath, TheOtherKnobSwitchesOverWithoutJudging) {
    playTo("temperature");
    player_.tap(part("shuilongtou/cg_reshui"));
    player_.wait(1.5);
    player_.tap(part("shuilongtou/cg_lengshui"));
    player_.wait(3);
    EXPECT_EQ(bath::stage(), "temperature");
    EXPECT_EQ(part("shuilongtou/shuiwentiao").x(), 758.52F);
    // One loop, not two: the water of the second knob takes the place of the first and is not
    // added to it.
    EXPECT_EQ(game_.sounds().loops().size(), 1U);
}

TEST_P(OneBabyBath, ASecondFingerCannotRunTheWaterAsThePanelCloses) {
    playTo("water-ready");
    player_.wait(0.6);
    // This touch goes straight to the input as finger 1 and is never ended, so the player's own
    // finger can tap the knob in the meantime.
    game_.engine().input().touchBegan(1, middleOf(part("shuilongtou/close")));
    player_.tap(part("shuilongtou/cg_reshui"));
    EXPECT_FALSE(isLooping("shuilongtou.mp3"));
}

TEST_P(OneBabyBath, ABabyPickedUpEarlyLeavesNoHintBehind) {
    playTo("water-ready");
    player_.wait(0.6);
    player_.tap(part("shuilongtou/close"));
    player_.press(part("bb1_").windowPosition());
    // The baby is held for two seconds, long enough for a late hint to show itself if one were
    // still due.
    player_.wait(2);
    player_.moveTo(middleOf(part("yugang/bb1_")));
    // The stage has moved on although the finger is still down: reaching the spot is enough.
    EXPECT_EQ(bath::stage(), "itch");
    EXPECT_EQ(effects().find(kMoveHeadName), nullptr);
}

TEST_P(TwinsBath, EachGoesInOnlyAtItsOwnSpotAndTheSecondOneInBringsTheHint) {
    playTo("into-tub");
    const Vec2 firstMat = part("liangren/bb1").windowPosition();
    player_.press(firstMat);
    player_.moveOnce(middleOf(part("yugang/bb1_2")));
    player_.release();
    // Both spots must still be armed, since the first baby was brought to the place of the second.
    EXPECT_EQ(part("yugang/bb1_1").opacity(), OPACITY_ARMED);
    EXPECT_EQ(part("yugang/bb1_2").opacity(), OPACITY_ARMED);

    player_.drag(part("liangren/bb2"), part("yugang/bb1_2"));
    // The babies go in with the second one first. One in the water is not enough for the hint.
    EXPECT_EQ(effects().find(kClickHeadName), nullptr);
    player_.drag(firstMat, middleOf(part("yugang/bb1_1")));
    EXPECT_EQ(bath::stage(), "itch");
}

TEST_P(Bath, AToolLetGoWithWorkLeftStays) {
    for (const auto& [stage, tool] : {std::pair{"insects", "shacongji"}, std::pair{"foam", "muyulu"},
                                      std::pair{"rinse", "pentou"}, std::pair{"towel", "maojin"}}) {
        // The stages are listed in the order of the bath, so each round plays on from the one
        // before.
        playTo(stage);
        player_.tap(part(tool));
        player_.wait(2);
        EXPECT_EQ(bath::stage(), stage);
    }
}

// What holds only while the bath's state and its art do stops the game with a line that says what failed.
TEST_P(Bath, ASprayLetGoWithNoPanelOpenStopsTheGame) {
    playTo("insects");
    player_.press(middleOf(part("shacongji")));
    // Closes the panel behind the back of the held spray. The release itself raises nothing here;
    // the error comes during the wait after it.
    insectPanel().setOpacity(OPACITY_ARMED);
    player_.release();
    EXPECT_THAT([&] { player_.wait(1); }, ThrowsMessage<Error>(HasSubstr("no panel of insects is open")));
}

TEST_P(Bath, AToolThatTheBathDoesNotKnowStopsTheGame) {
    playTo("insects");
    Node& spray = part("shacongji");
    spray.setName("shuiqiang");
    // The message has to contain the unknown name, so whoever reads it can tell which tool was
    // meant.
    EXPECT_THAT([&] { player_.press(middleOf(spray)); }, ThrowsMessage<Error>(HasSubstr("shuiqiang")));
}

TEST_P(Bath, ASprayLetGoTwiceDoesNotArmAClosedPanel) {
    playTo("insects");
    finishAndGrab("shacongji");
    EXPECT_FALSE(isLooping("congzijiao.mp3"));
    player_.wait(0.3);
    // The second release, 0.3 s after the grab, when the work of the panel is already done. The
    // panel closed shortly afterwards must stay armed, and the bar must count it once, at 20.
    player_.release();
    player_.wait(0.35);
    player_.tap(insectPanel().part("close"));
    player_.wait(2);
    EXPECT_EQ(insectPanel().part("close").opacity(), OPACITY_ARMED);
    EXPECT_EQ(bath::barPercent(), 20);
    EXPECT_GT(part("shacongji").x(), 1500);
}

TEST_P(TwinsBath, TheSprayStaysWhenItComesBackAtOnce) {
    playTo("insects");
    finishAndGrab("shacongji");
    player_.release();
    playUntil(
        player_, "the ear", [] { return part("erduo").opacity() == OPACITY_DONE; },
        [&] {
            const Node* hint = effects().find(kClickHeadName);
            // Follows the hint when there is one and otherwise closes the first panel, until the
            // work on the ear is done too.
            player_.press(hint != nullptr ? hint->windowPosition() : middleOf(part("bikong/close")));
        });
    player_.wait(3);
    // The spray was grabbed and dropped between the two panels, and that must not end the stage.
    EXPECT_EQ(bath::stage(), "insects");
}

TEST_P(Bath, AToolHeldPastItsCheckCompletesItsStepOnce) {
    struct Step {
        const char* stage;
        const char* tool;
        float percent;
    };
    for (const Step step :
         {Step{"foam", "muyulu", 40}, Step{"rinse", "pentou", 60}, Step{"towel", "maojin", 80}}) {
        playTo(step.stage);
        finishAndGrab(step.tool);
        player_.wait(1);
        // The step already counts while the tool is still in the hand, so the release below must
        // add nothing.
        EXPECT_EQ(bath::barPercent(isTwins()), step.percent);
        // A step completed again would bring the next tool or the hint again.
        game_.sounds().forgetPlayed();
        effects().removeMoveHead();
        player_.release();
        player_.wait(2);
        EXPECT_EQ(game_.sounds().count("daojuchuxian.mp3"), 0) << step.stage;
        EXPECT_EQ(effects().find(kMoveHeadName), nullptr) << step.stage;
    }
}

TEST_P(OneBabyBath, ABabyLiftedFromTheWaterBesideItIsNotSeenTwice) {
    playTo("out-of-tub");
    const Node& baby = part("yugang/bb1__").children().front()->part("bb1_");
    // A grab 200 to the side still lifts the baby. The one in the water has to hide while its copy
    // is on the finger, and come back after the release.
    player_.press(middleOf(part("yugang/bb1_")) + Vec2{200, 0});
    EXPECT_TRUE(effects().hasDragCopy());
    EXPECT_FALSE(baby.isShown());
    player_.release();
    player_.wait(0.5);
    EXPECT_TRUE(baby.isShown());
    EXPECT_TRUE(isLooping("bbku1.mp3"));
}

TEST_P(Bath, ATapOnThePuffEndsTheBathOnce) {
    playTo("powder");
    player_.tap(part("fenpu"));
    // Next is there straight after the first tap. A second one 0.35 s later must not pick the puff
    // up again.
    EXPECT_TRUE(buttons().isNextVisible());
    player_.wait(0.35);
    player_.tap(part("fenpu"));
    EXPECT_FALSE(effects().hasDragCopy());
    EXPECT_EQ(game_.sounds().loops(), std::vector<std::string>{"yingerxiao.mp3"});
}

TEST_P(Bath, LoopsOfAVisitLeftHalfwayDoNotHauntTheNext) {
    playTo("insects");
    game_.enter(SCENE_LEVEL3, GetParam());
    // Entering the scene again in the middle of the work has to end the old loops at once. Playing
    // on to the towel shows that none of them comes back later.
    EXPECT_TRUE(game_.sounds().loops().empty());
    playTo("towel");
    EXPECT_TRUE(game_.sounds().loops().empty());
}

}  // namespace
}  // namespace babbelwin
