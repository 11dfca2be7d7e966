/*
 * Runs particle systems, a streak and grid actions on a bench and reads the red of single points
 * of the picture after a known time. The points are worked out from speed, gravity, drag or
 * duration, so a change in the motion shows as a wrong colour. Waits add up within a test.
 */
#include <gmock/gmock.h>

#include "engine/actions/scheduler.h"
#include "engine/render/grid_node.h"
#include "engine/render/motion_streak.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "support/white_square.h"

namespace babbelwin {
namespace {

class EffectsTest : public WhiteSquareTest {
protected:
    // The keys are pasted in as raw JSON, which lets a test spoil the file. The system reads it as
    // it is created, so damage throws from here.
    ParticleSystem& emit(const std::string& keys) {
        art.write("effect.plist", R"({"picture": ["square.png"], "size": 10, "angle": 0, )" + keys + "}");
        ParticleSystem& system = runningScene().add(create<ParticleSystem>("effect.plist"));
        system.setPosition({20, 150});
        return system;
    }

    static GridNode& whitePage() {
        GridNode& grid = runningScene().add(create<GridNode>());
        grid.add(create<Sprite>(kSquare)).setScale(4);
        return grid;
    }
};

TEST_F(EffectsTest, ABurstFliesInItsNodesSpaceAndThenLeaves) {
    ParticleSystem& burst = emit(R"("count": 1, "life": [2, 2], "speed": 100, "gravity": [0, -100])");
    const Weak<ParticleSystem> stays = burst;
    bench.wait(1);
    // x = 20 + 100 * 1 and y = 150 - 100 * 1 * 1 / 2, which is 120, 100. Moving the node down by
    // 50 then takes the particle along.
    EXPECT_EQ(redAt({120, 100}), 255);
    burst.setY(100);
    EXPECT_EQ(redAt({120, 100}), 0);
    EXPECT_EQ(redAt({120, 50}), 255);

    const auto sweet = Texture::fromImage({1, 1, {100, 0, 0, 255}});
    burst.setTexture(sweet);
    EXPECT_EQ(redAt({120, 50}), 100);
    bench.wait(1.1);
    EXPECT_FALSE(stays);
    EXPECT_EQ(bench.engine().scheduler().jobCount(), 0);
    // The one owner left is this test, so the system that left has let go of its texture.
    EXPECT_EQ(sweet.use_count(), 1);
}

TEST_F(EffectsTest, AnEndlessStreamGoesOnAndDragSlowsIt) {
    emit(R"("rate": 30, "duration": -1, "life": 3, "speed": 200, "drag": 2)");
    bench.wait(600);
    EXPECT_EQ(redAt({25, 150}), 255);
    // With drag 2, a speed of 200 carries a particle at most 200 / 2 = 100 from x = 20. Half a
    // picture more ends at 125, short of 130.
    EXPECT_EQ(redAt({120, 150}), 255);
    EXPECT_EQ(redAt({130, 150}), 0);
}

TEST_F(EffectsTest, ADamagedParticleFileIsAnErrorThatNamesIt) {
    for (const char* keys : {"}", R"("count": -1)", R"("count": 2000000000)", R"("life": [2, 1])",
                             R"("rate": 1e9, "duration": 1)", R"("colors": ["red"])", R"("gravity": 3)"}) {
        EXPECT_THAT([&] { emit(keys); }, testing::ThrowsMessage<Error>(testing::HasSubstr("effect.plist")))
            << keys;
    }
}

TEST_F(EffectsTest, AStreakStaysBehindItsNodeAndFades) {
    Node& streak = runningScene().add(create<MotionStreak>(1.0F, 1.0F, 10.0F, kWhite, kSquare));
    streak.setPosition({20, 100});
    streak.run(moveTo(0.5F, {180, 100}));
    bench.wait(0.5);
    EXPECT_GT(redAt({40, 103}), 0);
    // At an even pace the node passed 160 about 0.06 s ago and 40 about 0.44 s ago, so the older
    // part is dimmer.
    EXPECT_GT(redAt({160, 103}), redAt({40, 103}));
    EXPECT_EQ(redAt({160, 108}), 0);
    bench.wait(1.1);
    EXPECT_EQ(redAt({160, 103}), 0);
}

TEST_F(EffectsTest, ThePageTurnsFromTheBottomRightAndIsGoneByHalfTime) {
    whitePage().run(pageTurn(3, 15, 10));
    EXPECT_EQ(redAt({195, 5}), 255);
    bench.wait(0.5);
    EXPECT_LT(redAt({195, 5}), 20);
    EXPECT_EQ(redAt({5, 195}), 255);
    // Makes 1.5 of the turn's 3 seconds.
    bench.wait(1);
    EXPECT_LT(redAt({1, 198}), 20);
}

TEST_F(EffectsTest, TilesFadeTowardsTheTopRightAndStayAway) {
    whitePage().run(fadeTilesToTopRight(1.5F, 8, 8));
    bench.wait(0.75);
    EXPECT_EQ(redAt({12, 12}), 0);
    EXPECT_EQ(redAt({188, 188}), 255);
    bench.wait(1);
    EXPECT_EQ(redAt({188, 188}), 0);
}

}  // namespace
}  // namespace babbelwin
