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
        game.engine().input().touchEnded(0, end);
        game.step();
        EXPECT_EQ(view().car().scaleX(), 1) << "a release at " << end.x << ", " << end.y;
    }
}

TEST_F(Studio, TheSliderZoomsBetweenItsEnds) {
    player.tap(view().car());
    slideKnobTo(windowSize().width);
    EXPECT_EQ(tool("jujiao").x(), 736);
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

}  // namespace
}  // namespace babbelwin::trip
