// The swing, the seesaw, the ball and the lift truck, and whether their layouts give a child a fair chance.
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "levels/level2/playground_fixture.h"
#include "support/node_peaks.h"

namespace babbelwin {
namespace {

using playground::kQuickSweets;

// The weak handle turns false once the sweet is gone, which lets a test follow it until it has
// been caught or has fallen out. The lane has to be the tag of a lane that exists, because the
// result of the search is dereferenced at once.
Weak<Sprite> dropSweet(int lane) {
    return playground::addItem(*Playground::part("wupin").findByTag(lane), kQuickSweets, 1);
}

TEST(Swing, ReachesEveryLaneLateAndSmilesAtTheCatchAfterTheTenth) {
    Playground level;
    level.start(GameNumber::Swing);
    // The bar is compared with an exact count below, so no sweet other than the dropped ones may
    // add to it.
    Playground::clearLanes(Playground::view());
    Playground::bar().setPercent(0);
    level.player.press(middleOf(Playground::part("qiuqian")));
    for (int caught = 1; caught <= 11; ++caught) {
        // Checked before each catch, the eleventh included. The bar is full at 100 after ten, so
        // this pins the smile to the catch that follows a full bar, not to the one that fills it.
        EXPECT_FALSE(isSmiling(Playground::part("jindutiao")));
        level.player.moveTo({512, level.player.fingerAt().y});
        // Catches 1 to 11 go to lanes 2, 3, 4, 5, 1 and round again, so every lane comes up at
        // least twice. The finger starts each time from x 512 and stays there for another 0.45 s,
        // which is what makes it late.
        const Weak<Sprite> sweet = dropSweet(caught % 5 + 1);
        level.player.wait(0.45);
        while (sweet) level.player.moveToward({middleOf(*sweet).x, level.player.fingerAt().y});
        // The loop above ends when the sweet is gone, whether caught or missed, and only the bar
        // tells which. The minimum holds the eleventh catch at 100.
        EXPECT_EQ(Playground::bar().percent(), std::min(100, 10 * caught));
    }
    EXPECT_TRUE(isSmiling(Playground::part("jindutiao")));
    EXPECT_FALSE(buttons().isNextVisible());
}

TEST(Swing, TenMinutesOfCatchingLeaveNothingBehind) {
    Playground level;
    level.start(GameNumber::Swing);
    level.player.press(middleOf(Playground::part("qiuqian")));
    const std::vector<std::size_t> peaks = peakNodesEachMinute(10, [&] {
        const std::vector<Sprite*> sweets = playground::itemsInLanes(Playground::part("wupin"));
        const auto lowest =
            std::ranges::min_element(sweets, {}, [](const Sprite* sweet) { return sweet->y(); });
        // With no sweet in the lanes the search gives the end iterator. The finger then rests, but
        // the step below still runs, so the minutes go on passing.
        if (lowest != sweets.end())
            level.player.moveToward({middleOf(**lowest).x, level.player.fingerAt().y});
        level.player.step();
    });
    // More than 200 of these sounds show that the ten minutes were busy. Flat peaks from a game in
    // which nothing happened would prove nothing.
    EXPECT_GT(level.game.sounds().count("pengzhuangtang.mp3"), 200);
    EXPECT_TRUE(isFlat(peaks));
}

TEST(Swing, AMissingLaneStopsTheGameWithItsTag) {
    Playground level;
    level.start(GameNumber::Swing);
    for (Node* lane : Playground::part("wupin").children()) lane->remove();
    // The error has to come out of the running game, so it is the wait that is handed to the
    // matcher, with the lanes already gone.
    EXPECT_THAT([&] { level.player.wait(3); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no part tagged")));
}

TEST(Swing, FollowsAFingerThatGrabsItAsItSwingsOut) {
    Playground level;
    level.start(GameNumber::Swing);
    Node& swing = Playground::part("qiuqian");
    level.player.tap(swing);
    // Gives the swing time to leave its rest, so the grip is taken from where it has swung to.
    level.player.wait(0.2);
    const Vec2 grip = middleOf(swing);
    level.player.press(grip);
    // Read between the grab and the move, while the board is where the finger took it. Reading it
    // after the move would give the height of a board already tilted.
    const float lever = swing.part("cg_qiuqian2").windowPosition().y + grip.y;
    level.player.moveOnce({712, grip.y});
    // The tilt is checked a second after the move, so a held swing has to keep it and not swing
    // on.
    level.player.wait(1);
    EXPECT_NEAR(swing.rotation(), std::tan(-200 / lever) / kRadiansPerDegree, 0.01);
}

TEST(Swing, StaysAsItIsWhenTheTiltIsNotANumber) {
    Playground level;
    level.start(GameNumber::Swing);
    Node& swing = Playground::part("qiuqian");
    level.player.press({512, 200});
    // The board as far below the window's edge as the touch began above it: a lever of no length.
    swing.setAnchor({});
    swing.setY(0);
    // With the lever of the test above, the board at -200 and the touch at 200 add up to 0. A
    // sideways move divided by that is infinite, and the tangent of infinity is not a number.
    swing.part("cg_qiuqian2").setY(-200);
    level.player.moveOnce({600, 200});
    // A rotation that was not a number would fail here too, since it equals nothing, not even
    // itself.
    EXPECT_EQ(swing.rotation(), 0);
}

TEST(Seesaw, EveryLaneCanBeReachedAndNoSweetSlipsBetweenTwoTicks) {
    Playground level(true);
    level.start(GameNumber::Seesaw);
    Playground::clearLanes(Playground::view());
    struct Way {
        int lane;
        std::string_view button;
        double seconds;
    };
    // Each row names the button and how long it is held to bring a seat under the lane. Zero
    // seconds is a bare tap: a press and a release with no time between them.
    for (const auto [lane, button, seconds] :
         std::vector<Way>{{1, "zuo", 0.6}, {2, "zuo", 0}, {3, "zuo", 1}, {4, "you", 0}, {5, "you", 0.6}}) {
        // The holding times count from this position, so every lane starts from it and not from
        // where the last one left the board.
        Playground::part("qiaoqiaoban").setX(0);
        level.player.press(middleOf(Playground::part("anniu").part(button)));
        level.player.wait(seconds);
        level.player.release();
        Playground::bar().setPercent(0);
        // A sweet for each of the six steps of a tick.
        for (int phase = 0; phase < 6; ++phase) {
            dropSweet(lane);
            // 61 steps are ten ticks of six and one more, so each sweet starts one step later in
            // the tick than the one before.
            level.player.step(61);
        }
        EXPECT_EQ(Playground::bar().percent(), 60) << "lane " << lane;
    }
}

TEST(ThrowBall, OnlyATappedBallCatchesAndItCatchesOneSweetWheneverItIsTapped) {
    Playground level;
    level.start(GameNumber::ThrowBall);
    const Node& layout = *Playground::view().getUINode();
    // Four seconds with no tap, in which the bar has to stay empty although balls are thrown.
    level.player.wait(4);
    EXPECT_EQ(Playground::bar("jindutiao1").percent(), 0);
    for (int tenths = 1; tenths <= 9; ++tenths) {
        const Weak<Node> earlier = layout.find("qiuqiu");
        // Both halves are needed: the ball seen before must be gone and another be there, or a
        // ball from the last round could be taken for a new one.
        level.player.waitUntil([&] { return !earlier && layout.find("qiuqiu") != nullptr; }, 2);
        const Weak<Node> ball = layout.find("qiuqiu");
        // The taps come from 0.1 s to 0.9 s after the ball is seen, and each adds 10, so the bar
        // ends at 90 and never reaches its limit.
        level.player.wait(tenths * 0.1);
        level.player.tap(*ball);
        level.player.waitUntil([&] { return !ball; }, 1);
        EXPECT_EQ(Playground::bar("jindutiao1").percent(), 10 * tenths) << tenths;
    }
}

// A ball thrown while the one before is on its way to the basket can be tapped as well, and may catch a sweet
// after that one has landed.
TEST(ThrowBall, ABallCanBeTappedWhileTheOneBeforeFliesToTheBasket) {
    Playground level;
    level.start(GameNumber::ThrowBall);
    Playground::clearLanes(Playground::view());
    const Node& layout = *Playground::view().getUINode();
    // Several balls may be in the air under one name. The last child is the one thrown last, and
    // there is none between throws.
    const auto newestBall = [&] {
        const std::vector<Node*> balls = layout.childrenNamed("qiuqiu");
        return balls.empty() ? nullptr : balls.back();
    };
    // A throw shows as a change of the newest ball, so it is noticed also while an earlier ball is
    // still flying.
    const auto awaitThrow = [&] {
        const Node* before = newestBall();
        level.player.waitUntil([&] { return newestBall() != nullptr && newestBall() != before; }, 2);
        return Weak<Node>(newestBall());
    };
    const Weak<Node> first = awaitThrow();
    level.player.wait(0.8);
    level.player.tap(*first);
    const Weak<Node> second = awaitThrow();
    level.player.wait(0.1);
    // Without this overlap the test would only repeat the case of one ball after another.
    ASSERT_TRUE(first);
    level.player.tap(*second);
    const double tapped = level.player.seconds();
    level.player.waitUntil([&] { return !first; }, 1);

    Sprite& sweet = playground::addItem(Playground::part("wupin"), kQuickSweets, 1);
    // Stopped, the sweet no longer falls by itself, and the loop below can lay it on the second
    // ball at every step.
    sweet.stopActions();
    while (second && level.player.seconds() - tapped < 1) {
        // The ball and the sweet have different parents, so the place goes through window
        // coordinates.
        sweet.setPosition(sweet.parent()->toLocal(second->windowPosition()));
        level.player.step();
    }
    EXPECT_LE(level.player.seconds() - tapped, 0.55);
    EXPECT_EQ(level.game.sounds().count("zalankuang.mp3"), 2);
    // Both balls reached the basket, but the lanes were empty when the first did, so only the
    // second brings 10.
    EXPECT_EQ(Playground::bar("jindutiao1").percent(), 10);
}

TEST(ThrowBall, EachTwinSmilesAtItsOwnBarAndNextWaitsForBoth) {
    Playground level(true);
    level.start(GameNumber::ThrowBall);
    const Node& layout = *Playground::view().getUINode();
    // Starts the second bar close to full, so that the one ball tapped below is enough for its
    // smile.
    Playground::bar("jindutiao2").setPercent(90);
    ASSERT_TRUE(level.player.waitUntil([&] { return layout.find("qiuqiu_") != nullptr; }, 2));
    level.player.wait(0.4);
    level.player.tap(layout.part("qiuqiu_"));
    level.player.wait(0.7);
    EXPECT_TRUE(isSmiling(layout.part("jindutiao2")));
    EXPECT_FALSE(isSmiling(layout.part("jindutiao1")));
    EXPECT_FALSE(buttons().isNextVisible());
    // The sum is zero only if neither of the two sounds was played.
    EXPECT_EQ(level.game.sounds().count("pailanqiu.mp3") + level.game.sounds().count("zalankuang.mp3"), 0);
}

TEST(CatchBalloons, TheTruckRollsWhileItsButtonIsHeld) {
    Playground level;
    level.start(GameNumber::CatchBalloons);
    const Node& truck = Playground::part("zhuaqiqiu");
    level.player.press(middleOf(Playground::part("anniu/cg_you")));
    level.player.wait(0.6);
    const float wheel = truck.part("cg_chelun1").rotation();
    level.player.wait(0.15);
    // 108 degrees in 0.15 s are 720 a second, or two turns. The measuring starts after 0.6 s of
    // holding, when the truck is already under way.
    EXPECT_NEAR(truck.part("cg_chelun1").rotation() - wheel, 108, 1);
    EXPECT_TRUE(sound().isLooping("chelun.mp3"));
    level.player.release();
    level.player.wait(1);
    // Read a second after the release, so a truck that rolled on would be too far.
    EXPECT_NEAR(truck.x(), 200, 10);
    EXPECT_FALSE(sound().isLooping("chelun.mp3"));
}

// Each seat under each lane, with the truck where the buttons can take it.
TEST(CatchBalloons, EverySeatReachesEveryLaneAndNoBalloonSlipsBetweenTwoTicks) {
    constexpr playground::ItemStream kBalloons{
        .pictures = "cg_2/cg_daoju/cg_qiqiu", .kinds = 3, .rise = 1500, .seconds = 3.5F};
    constexpr int kTickFrames = 6;
    for (const bool twins : {false, true}) {
        Playground level(twins);
        level.start(GameNumber::CatchBalloons);
        Playground::clearLanes(Playground::view());
        Node& truck = Playground::part("zhuaqiqiu");
        int seats = 0;
        for (const std::string_view seat : {"baobao1_", "baobao2_"}) {
            const Node* catcher = truck.part("shengjiangtai").find(seat);
            // A single baby leaves one of the seats out. The count at the end makes sure that a
            // missing seat is not passed over in silence.
            if (catcher == nullptr) continue;
            ++seats;
            for (int lane = 1; lane <= 3; ++lane) {
                SCOPED_TRACE(testing::Message() << "twins " << twins << ", " << seat << ", lane " << lane);
                Node& way = *Playground::part("wupin").findByTag(lane);
                const float gap = way.windowPosition().x - catcher->windowPosition().x;
                // Turning two points into the parent's space and subtracting them cancels the
                // parent's offset and leaves only the distance, in the units of the truck's x.
                const float x = truck.x() + (truck.toParentSpace({gap, 0}) - truck.toParentSpace({0, 0})).x;
                // The truck is placed directly and not driven, so its place is first held against
                // the range from -300 to 400.
                EXPECT_GE(x, -300);
                EXPECT_LE(x, 400);
                truck.setX(x);
                Playground::bar().setPercent(0);
                // One balloon at each frame of a tick, each gone before the next comes.
                for (int phase = 0; phase < kTickFrames; ++phase) {
                    playground::addItem(way, kBalloons, 1);
                    // 241 frames are forty whole ticks and one frame, which moves the next balloon
                    // on by one frame within the tick.
                    level.player.step(40 * kTickFrames + 1);
                }
                // Six balloons make 60 for one baby, and 30 for twins, where each counts 5.
                EXPECT_EQ(Playground::bar().percent(), kTickFrames * (twins ? 5 : 10));
            }
        }
        EXPECT_EQ(seats, twins ? 2 : 1);
    }
}

TEST(CatchBalloons, TheMotorStopsWhenTheGameClosesUnderAFinger) {
    Playground level;
    level.start(GameNumber::CatchBalloons);
    Playground::bar().setPercent(100);
    level.player.wait(0.2);
    level.pressNext();
    level.player.wait(1);
    level.player.press(middleOf(Playground::part("anniu/cg_shang")));
    // The loop must be running here, or the empty list at the end would prove nothing. The finger
    // is never lifted, so closing the game has to stop the motor.
    ASSERT_TRUE(sound().isLooping("shengjiangtai.mp3"));
    level.player.wait(2);
    EXPECT_TRUE(level.game.sounds().loops().empty());
}

}  // namespace
}  // namespace babbelwin
