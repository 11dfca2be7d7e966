/*
 * Exercises the photo studio: turning the car with a tap, zooming it with a slider knob, switching
 * props and taking a picture. The car's horizontal scale holds both the turn, as its sign, and the
 * zoom, as its size, so most checks read that one value. The last test changes the scene under a
 * resting finger and lifts it during and after the change.
 */
#include <limits>

#include "engine/input/input.h"
#include "screens/print_screen_view.h"
#include "trip_fixture.h"

namespace babbelwin::trip {
namespace {

class Studio : public TripTest<ShowView> {
protected:
    static Node& tool(std::string_view name) { return findInScene<ShowToolView>()->part(name); }
    void slideKnobTo(float x) { player.drag(middleOf(tool("jujiao")), {x, 0}); }
};

TEST_F(Studio, ATapTurnsTheCarAndADragDoesNot) {
    const Vec2 car = middleOf(view().car());
    // The allowance for a tap is measured along each axis. Moving 10.5 both ways is about 14.8 in
    // a straight line and still turns the car, while 11.5 along one axis does not.
    player.drag(car, car + Vec2{10.5F, -10.5F});
    EXPECT_EQ(view().car().scaleX(), -1);
    player.drag(car, car + Vec2{0, 11.5F});
    EXPECT_EQ(view().car().scaleX(), -1);
    player.tap(car);
    EXPECT_EQ(view().car().scaleX(), 1);
}

TEST_F(Studio, AReleaseFarAwayOrAtNoNumberIsNoTap) {
    const Vec2 car = middleOf(view().car());
    constexpr float kFar = 3e9F;  // beyond every whole number
    constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    for (const Vec2 end : {car + Vec2{kFar, 0}, car - Vec2{0, kFar}, Vec2{kNoNumber, kNoNumber},
                           Vec2{-kEndless, car.y}, Vec2{car.x, kEndless}}) {
        player.press(car);
        // The end point goes straight to the input because release() takes no position. Every
        // comparison with NaN is false, so a check that only asks whether the finger went too far
        // would accept it as a tap.
        game.engine().input().touchEnded(0, end);
        game.step();
        EXPECT_EQ(view().car().scaleX(), 1) << "a release at " << end.x << ", " << end.y;
    }
}

TEST_F(Studio, TheSliderZoomsBetweenItsEnds) {
    player.tap(view().car());
    slideKnobTo(windowSize().width);
    EXPECT_EQ(tool("jujiao").x(), 736);
    // The tap before had turned the car to -1, yet the slider sets a positive scale. The knob
    // travels 736 - 127 = 609, and 1 + 609 / 863 equals 1472 / 863, about 1.706.
    EXPECT_FLOAT_EQ(view().car().scaleX(), 1472.0F / 863);
    slideKnobTo(0);
    EXPECT_EQ(tool("jujiao").x(), 127);
    EXPECT_EQ(view().car().scaleX(), 1);
}

TEST_F(Studio, OnePropIsUpAtATime) {
    for (const Node* button : tool("ui").children()) {
        player.tap(*button);
        for (const Node* prop : view().part("lizhi").children()) {
            EXPECT_EQ(prop->isVisible(), prop->tag() == button->tag());
        }
    }
}

TEST_F(Studio, AfterAPhotoTheCarAndTheToolsAreAsAtFirst) {
    slideKnobTo(500);
    player.tap(view().car());
    player.tap(tool("paizhao"));
    EXPECT_NE(findInScene<PrintScreenView>(), nullptr);
    EXPECT_FALSE(tool("paizhao").isShown());

    player.wait(0.5);
    EXPECT_TRUE(tool("paizhao").isShown());
    EXPECT_EQ(tool("jujiao").x(), 127);
    EXPECT_EQ(view().car().scaleX(), 1);
    EXPECT_TRUE(buttons().isNextVisible());
}

// A finger rests on the studio while the child leaves it with another: on the car, which a tap turns, or on
// the zoom knob, which it slides as it moves.
TEST_F(Studio, AFingerHeldThroughASwitchDoesNothingWhenItIsLifted) {
    for (const double lift : {0.15, 2.8}) {  // under the falling curtain, and on the map
        for (const bool onKnob : {false, true}) {
            SCOPED_TRACE(numbered(onKnob ? "knob, lifted after ms " : "car, lifted after ms ",
                                  static_cast<int>(lift * 1000)));
            enter(/*twins=*/false);
            // Held weakly because the car may be destroyed with its scene before the finger is
            // lifted. The check below accepts a car that is gone.
            const Weak<Node> car = view().car();
            const Vec2 start = middleOf(onKnob ? tool("jujiao") : *car);
            game.press(start);
            screens().changeScene(SCENE_MAP, true);
            player.wait(lift);
            if (onKnob) game.move(start + Vec2{200, 0});
            game.release();
            EXPECT_TRUE(!car || car->scaleX() == 1) << "the car turned or grew";
            player.wait(3);
            EXPECT_EQ(screens().getCurrentScene(), SCENE_MAP);
        }
    }
}

}  // namespace
}  // namespace babbelwin::trip
