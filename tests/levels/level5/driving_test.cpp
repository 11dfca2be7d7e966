/*
 * Drives the car past obstacles and checks steering, crashes, arrival and what is left behind
 * afterwards. A drive begins with the start button and lasts while isDriving holds; the tests
 * advance it in small steps, reading the obstacle ahead and moving the finger to dodge it or to
 * hit it. Progress runs from 0 to 100, and a crash puts it back to 0 along with the road. A second
 * fixture repeats the collision distance check at several window sizes, because the car's length
 * on screen is part of the rule.
 */
#include <set>
#include <string>
#include <vector>

#include "support/node_peaks.h"
#include "trip_fixture.h"

namespace babbelwin::trip {
namespace {

class Driving : public TripTest<KaiCheView> {
protected:
    void start() {
        pressStart(player);
        ASSERT_TRUE(player.waitUntil([] { return view().isDriving(); }, 3));
    }

    const Node& awaitObstacle() {
        player.waitUntil([] { return obstacleAhead(view()) != nullptr; }, 6);
        return *obstacleAhead(view());
    }

    // Returns the obstacles that it met.
    std::set<int> driveWell() {
        std::set<int> met;
        // The loop ends on arrival and on a crash alike, so a caller who needs to know which it
        // was must check something else, such as the next button or the crash sound. The obstacle
        // is noted before dodge moves the car.
        while (view().isDriving()) {
            if (const Node* obstacle = obstacleAhead(view())) met.insert(obstacle->tag());
            dodge(player);
            player.step();
        }
        return met;
    }

    // Two children are taken to belong to the view itself, and whatever exceeds them counts as an
    // overlay. A further permanent child in the view would shift this count by one.
    static int overlays() { return static_cast<int>(view().children().size()) - 2; }
};

TEST_F(Driving, ASlowDriverDodgesEveryObstacleAndArrivesAfterThirtySeconds) {
    std::set<int> met;
    for (int round = 0; round < 4; ++round) {
        enter(/*twins=*/false);
        start();
        const double began = player.seconds();
        met.merge(driveWell());
        EXPECT_NEAR(player.seconds() - began, 30, 0.6);
        EXPECT_TRUE(buttons().isNextVisible());
        EXPECT_TRUE(game.sounds().loops().empty());
    }
    // The tags are merged over four drives because a single drive is not required to meet all
    // three obstacles.
    EXPECT_EQ(met.size(), 3U);
    EXPECT_EQ(game.sounds().count("zhuangji.mp3"), 0);
}

TEST_F(Driving, TheCarKeepsToTheRoadAndNoHeightIsSafeFromEveryObstacle) {
    player.press(view().car().windowPosition() - Vec2{100, 0});
    player.moveTo({0, 0});
    // The finger is far below the road at height 0, but the car stops at its lower limit. The
    // sweep that follows ends at the upper limit, 443.22.
    EXPECT_FLOAT_EQ(view().car().y(), 147.64F);
    for (int y = 0; y <= 768; y += 8) {
        player.moveOnce({0, static_cast<float>(y)});
        const Rect car = view().car().box();
        // The point borrows the car's own left edge as its x, so the answer depends on height
        // alone: does the obstacle's lane cut through the car's box?
        const auto meets = [&](int tag) { return car.contains({car.left(), view().obstacle(tag).y()}); };
        EXPECT_TRUE(meets(1) || meets(2) || meets(3)) << y;
    }
    EXPECT_FLOAT_EQ(view().car().y(), 443.22F);
}

TEST_F(Driving, OneCrashGivesOneOverlayAndAFreshStart) {
    const Vec2 roadStart = view().part("lu").position();
    start();
    const Node& obstacle = awaitObstacle();
    player.press(view().car().windowPosition());
    for (int move = 0; move < 300; ++move) {
        // The x offset alternates between 0 and 1, so that the finger keeps moving even when the
        // car is already level with the obstacle. All these moves together must count as one
        // crash.
        player.moveOnce({view().car().x() + static_cast<float>(move % 2), obstacle.y()});
    }
    player.release();
    player.wait(1);

    EXPECT_EQ(overlays(), 1);
    EXPECT_EQ(game.sounds().count("zhuangji.mp3"), 1);
    EXPECT_EQ(game.sounds().count("gameover.mp3"), 1);
    EXPECT_TRUE(game.sounds().loops().empty());
    EXPECT_EQ(progress(view()), 0);
    EXPECT_EQ(view().part("lu").position(), roadStart);

    start();
    player.wait(1);
    // At an even 3.3 a second, 100 is reached after about 30.3 seconds, which lies within the 30
    // plus or minus 0.6 expected of a whole drive.
    EXPECT_NEAR(progress(view()), 3.3, 0.01);
}

TEST_F(Driving, TenMinutesOfCrashesLeaveNothingBehind) {
    const std::vector<std::size_t> peaks = peakNodesEachMinute(10, [&] {
        pressStart(player);
        const Node* obstacle = view().isDriving() ? obstacleAhead(view()) : nullptr;
        // Steers into the obstacle on purpose, and leaves the finger alone when the car is already
        // at that height.
        if (obstacle != nullptr && obstacle->y() != view().car().y()) steerTo(player, obstacle->y());
        player.step();
    });
    EXPECT_GT(game.sounds().count("zhuangji.mp3"), 50);
    EXPECT_TRUE(isFlat(peaks));
}

TEST_F(Driving, TouchingTheCarOutsideADriveStartsNothing) {
    player.tap(view().car());
    player.wait(1);
    EXPECT_EQ(progress(view()), 0);

    // Held to the end, the car is let go among the parked obstacles.
    start();
    // Stopping at 96 leaves about 4 to go. At roughly 3.3 a second the drive ends during the 2
    // seconds for which the car is then held, so the release falls after the arrival.
    while (view().isDriving() && progress(view()) < 96) {
        dodge(player);
        player.step();
    }
    player.press(view().car().windowPosition());
    player.wait(2);
    player.moveTo({windowSize().width, view().obstacle(2).y()});
    player.release();
    player.wait(2);
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(progress(view()), 100);
}

TEST_F(Driving, OneFingerSteersAndAnotherCanPressTheButton) {
    const Vec2 boot = view().car().windowPosition() - Vec2{100, 0};
    player.press(boot, 1);
    // Finger 1 already holds the car, so finger 2 must not move it even though its drag begins at
    // the same spot. Finger 1 stays down through the start and steers afterwards.
    player.drag(boot, {boot.x, 0}, 2);
    EXPECT_EQ(view().car().windowPosition().y, boot.y);

    start();
    player.moveOnce({boot.x, 0}, 1);
    EXPECT_FLOAT_EQ(view().car().y(), 147.64F);
}

TEST_F(Driving, AMissingObstacleStopsTheGameWithItsTag) {
    start();
    view().obstacle(3).remove();
    EXPECT_THAT([&] { player.wait(0.2); },
                testing::ThrowsMessage<Error>(
                    testing::AllOf(testing::HasSubstr("tagged 3"), testing::HasSubstr("che.csb"))));
}

TEST_F(Driving, TheSecondBabyRidesOnlyWithTwins) {
    EXPECT_FALSE(view().part("che/xiaohai2").isVisible());
    enter(/*twins=*/true);
    EXPECT_TRUE(view().part("che/xiaohai2").isVisible());
}

class DrivingOnAWindow : public TripTest<KaiCheView>, public testing::WithParamInterface<Size> {
protected:
    DrivingOnAWindow() : TripTest(GetParam()) {}
};

// The car meets what lies up to one car length ahead of the finger that holds it, and nothing further.
TEST_P(DrivingOnAWindow, TheFingerLooksOneCarLengthAhead) {
    const Node& car = view().car();
    Node& obstacle = view().obstacle(2);
    const float length = car.size().width * car.scaleX();
    pressStart(player);
    ASSERT_TRUE(player.waitUntil([] { return view().isDriving(); }, 3));
    struct Case {
        float lengths;
        bool crashes;
    };
    // The harmless distance has to come first: a crash ends the drive, and the loop does not start
    // another.
    for (const auto [lengths, crashes] : std::vector<Case>{{1.1F, false}, {0.9F, true}}) {
        SCOPED_TRACE(testing::Message() << lengths << " car lengths");
        // Stopped obstacles stay where the test puts them; otherwise their own movement could
        // change the distance before the check.
        for (int tag = 1; tag <= KaiCheView::kObstacles; ++tag) view().obstacle(tag).stopActions();
        player.press(car.windowPosition());
        // The obstacle's near edge, so many car lengths ahead of the finger, in the car's lane.
        obstacle.setVisible(true);
        // Subtracting the offset of the left edge places that edge, not the obstacle's position,
        // at the wanted distance. With the car at x 300, a length of 200, a factor of 0.9 and an
        // edge 50 to the left of the position, the obstacle goes to 300 + 180 + 50 = 530 and its
        // edge lies at 480.
        obstacle.setPosition({car.x() + lengths * length - (obstacle.box().left() - obstacle.x()), car.y()});
        player.moveOnce(car.windowPosition() + Vec2{0, 1});
        EXPECT_EQ(view().isDriving(), !crashes);
        player.release();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DrivingOnAWindow,
                         testing::Values(Size{800, 600}, Size{1024, 768}, Size{2340, 1080}),
                         [](const testing::TestParamInfo<Size>& window) {
                             const auto pixels = [](float side) {
                                 return std::to_string(static_cast<int>(side));
                             };
                             // GoogleTest allows only letters, digits and underscores in this
                             // name, so the sides are cut to whole numbers: 800 by 600 becomes
                             // 800x600.
                             return pixels(window.param.width) + "x" + pixels(window.param.height);
                         });

}  // namespace
}  // namespace babbelwin::trip
