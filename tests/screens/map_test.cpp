/*
 * Walks an avatar between the stops of the map and checks its route, the moment its place is saved
 * and the scene that opens. Picking a stop moves the avatar along tagged dots, then after a pause
 * stores the stop and switches the scene. Several tests restart the game over the same store, so a
 * saved stop decides where the next walk begins. The helpers read positions directly from the
 * map's nodes and so may be used only while the map is the current scene.
 */
#include <algorithm>
#include <vector>

#include "screens/screen_fixture.h"

namespace babbelwin {
namespace {

constexpr int kCup = 7;

class Map : public ScreenFixture {
protected:
    static Node& stop(int tag) { return tag == kCup ? part("jiangbei") : *part("step").findByTag(tag); }
    static CURRENTSCENE sceneOf(int tag) {
        // Tag 3 gives SCENE_LEVEL3, which works only as long as the level values follow SCENE_MAP
        // without a gap. The cup lies outside this sequence and is handled apart.
        return tag == kCup ? SCENE_TROPHY : static_cast<CURRENTSCENE>(SCENE_MAP + tag);
    }

    static int dotsTagged(int first, int last) {
        return static_cast<int>(std::ranges::count_if(part("lujing").children(), [&](const Node* dot) {
            return dot->tag() >= first && dot->tag() <= last;
        }));
    }

    static int stopNearestToAvatar() {
        const auto distance = [](int tag) {
            return (stop(tag).position() - part("role").position()).length();
        };
        int nearest = 1;
        for (int tag = 2; tag <= kCup; ++tag) {
            if (distance(tag) < distance(nearest)) nearest = tag;
        }
        return nearest;
    }

    static std::vector<Vec2> dotsOf(int tag) {
        std::vector<Vec2> places;
        for (const Node* dot : part("lujing").children()) {
            if (dot->tag() == tag) places.push_back(dot->position());
        }
        return places;
    }

    static bool isDot(Vec2 place) {
        return std::ranges::any_of(part("lujing").children(),
                                   [&](const Node* dot) { return dot->position() == place; });
    }

    // Picks a stop and tells which dots the avatar reached, in order, until the scene changed.
    std::vector<Vec2> dotsWalkedTo(int tag) {
        std::vector<Vec2> reached;
        tap(stop(tag));
        // The limit of 600 steps keeps a walk that never ends from hanging the test.
        for (int steps = 0; steps < 600 && scene() == SCENE_MAP; ++steps) {
            const Vec2 before = part("role").position();
            game->step();
            // The step may have switched the scene, and then the map's avatar can no longer be
            // read.
            if (scene() != SCENE_MAP) break;
            const Vec2 now = part("role").position();
            // Positions between dots are passed over, and so are frames in which the avatar stands
            // still. The exact comparison works because a finished move ends precisely on its dot.
            if (now != before && isDot(now) && (reached.empty() || reached.back() != now))
                reached.push_back(now);
        }
        start(SCENE_MAP);
        return reached;
    }

    // Picks a stop, and comes back to the map in a new run of the game.
    void visit(int tag) {
        tap(stop(tag));
        for (int steps = 0; steps < 600 && scene() == SCENE_MAP; ++steps) game->step();
        EXPECT_EQ(scene(), sceneOf(tag));
        start(SCENE_MAP);
    }
};

TEST_F(Map, EveryWalkEndsAtTheChosenStopAndSurvivesARestart) {
    start(SCENE_MAP);
    for (int from = 1; from <= kCup; ++from) {
        visit(from);
        const Vec2 place = part("role").position();
        EXPECT_EQ(stopNearestToAvatar(), from);
        // Taking only higher stops covers each pair once, 21 pairs for 7 stops, and the way back
        // is walked inside the loop.
        for (int to = from + 1; to <= kCup; ++to) {
            SCOPED_TRACE(numbered("from ", from) + numbered(" to ", to));
            visit(to);
            EXPECT_EQ(gameData().getMap(), to);
            EXPECT_EQ(stopNearestToAvatar(), to);
            visit(from);
            EXPECT_EQ(part("role").position(), place);
        }
    }
}

TEST_F(Map, AWalkGoesDotByDotAndIsNotDisturbed) {
    start(SCENE_MAP);
    const double walk = 0.2 * dotsTagged(1, 3);
    const Rect number = part("shuzi").findByTag(3)->windowBox();
    // The point lies within the number of stop 3 but outside the stop itself, so the walk to 3
    // shows that the number can be tapped too. The tap on stop 5 that follows comes during the
    // walk and must be ignored.
    const Vec2 besideTheStep{number.middle().x, number.bottom() + 2};
    ASSERT_FALSE(stop(3).isUnder(besideTheStep));
    game->tap(besideTheStep);
    tap(stop(5));

    game->wait(walk + 1 - kMargin);
    EXPECT_EQ(options.store->getInt("map"), 0);
    game->wait(kMargin);
    EXPECT_EQ(options.store->getInt("map"), 3);
    expectSwitchAfter(1.17, SCENE_LEVEL3);
}

TEST_F(Map, TheWayBackWalksTheStepsBetweenFromTheLastDotDown) {
    start(SCENE_MAP);
    visit(4);
    // If the dots tagged 3 are a, b, c in order and the last one tagged 2 is z, the avatar has to
    // pass c, b, a, z.
    std::vector<Vec2> expected = dotsOf(3);
    std::ranges::reverse(expected);
    expected.push_back(dotsOf(2).back());
    EXPECT_EQ(dotsWalkedTo(2), expected)
        << "the dots tagged 3 from the last down, then the last dot tagged 2";

    visit(4);
    EXPECT_EQ(dotsWalkedTo(3), std::vector{dotsOf(3).back()}) << "one move, and none over the dots tagged 4";
}

TEST_F(Map, TheWayBackIsStoredAfterItsMovesAndTheWait) {
    for (const int to : {3, 2}) {
        SCOPED_TRACE(numbered("to ", to));
        start(SCENE_MAP);
        visit(4);
        // Each move takes 0.2 seconds and the store follows 1 second after the last. With 5 dots
        // tagged 3, the way from 4 to 2 has 6 moves and is stored after 2.2 seconds.
        const int moves = to == 3 ? 1 : 1 + static_cast<int>(dotsOf(3).size());
        tap(stop(to));
        game->wait(0.2 * moves + 1 - kMargin);
        EXPECT_EQ(options.store->getInt("map"), 4);
        game->wait(2 * kMargin);
        EXPECT_EQ(options.store->getInt("map"), to);
    }
}

TEST_F(Map, TheStepUnderTheAvatarOpensWithoutAWalkEvenInMidHop) {
    start(SCENE_MAP);
    visit(2);
    const Vec2 place = part("role").position();
    game->wait(2.25);
    // The avatar must really be off the ground here, or its return to the starting place would
    // prove nothing.
    ASSERT_GT(part("role").y(), place.y);
    game->press(middleOf(stop(2)));
    game->cancel();
    EXPECT_EQ(part("role").position(), place);
    expectSwitchAfter(1.2, SCENE_LEVEL2);
}

TEST_F(Map, HomeHeldUntilTheScreenHasDimmedLeavesTheTripToTheLevelGoingOn) {
    start(SCENE_MAP);
    visit(1);
    tap(stop(1));
    game->tap(middleOf(buttons().button("set_on")));
    game->wait(0.5);
    game->press(middleOf(buttons().button("home")));
    for (int steps = 0; steps < 600 && scene() == SCENE_MAP; ++steps) game->step();
    // The finger that went down on home is lifted only after the level has opened. The 3 seconds
    // afterwards give a late switch to another scene time to show itself.
    game->wait(0.5 + 0.15);
    game->release();
    game->wait(3);
    EXPECT_EQ(scene(), SCENE_LEVEL1);
    EXPECT_NE(currentView(), nullptr);
}

}  // namespace
}  // namespace babbelwin
