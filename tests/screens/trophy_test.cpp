/*
 * Checks how won trophies are shown, dragged, stored and presented. Wins and places are written to
 * or read from the store that the game shares, and since start() makes a new game on that same
 * store, a second start() shows what outlasts a restart. Positions are in scene units and drags in
 * window units, so the two differ once the window is not 1024 x 768. The last tests follow a newly
 * won trophy through TrophyManager.
 */
#include "framework/state/records.h"
#include "screens/screen_fixture.h"
#include "screens/trophy_open_view.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

class Trophies : public ScreenFixture {
protected:
    // Sets a key such as trophy3_open. The tests do this before start(), so that the room is built
    // with the trophy in it.
    void win(int id) const { options.store->setBool(numbered("trophy", id, "_open"), true); }
    // Reads whole numbers, because places are stored without their fractions. A trophy with no
    // stored place gives {0, 0}.
    Vec2 storedPlace(int id) const {
        return {static_cast<float>(options.store->getInt(numbered("trophy", id, "_x"))),
                static_cast<float>(options.store->getInt(numbered("trophy", id, "_y")))};
    }

    // All trophies share one name and one parent, so id 3 is the child at index 2. Trophies not
    // won are found too, though invisible; an id out of range throws.
    static Node& trophy(int id) { return *part("jiangbei").parent()->childrenNamed("jiangbei").at(id - 1); }
    // Finds one node of that name, goes through its siblings of the same name and returns the tags
    // of the visible ones, which are the trophy ids. It takes the view so that it serves both the
    // room and the popup.
    static std::vector<int> shown(const Node& view, std::string_view name) {
        std::vector<int> ids;
        for (const Node* node : view.part(name).parent()->childrenNamed(name)) {
            if (node->isVisible()) ids.push_back(node->tag());
        }
        return ids;
    }
    static bool isHinting() { return effects().find(kMoveHeadName) != nullptr; }
};

TEST_F(Trophies, WhatIsNotWonIsAPlaceholderThatCannotBeDragged) {
    win(2);
    win(5);
    start(SCENE_TROPHY);
    EXPECT_EQ(shown(*currentView(), "jiangbei"), (std::vector{2, 5}));
    EXPECT_EQ(shown(*currentView(), "jiangbeihui"), (std::vector{1, 3, 4, 6}));
    EXPECT_FALSE(isHinting());

    game->drag(middleOf(trophy(1)), windowSize().middle());
    EXPECT_EQ(storedPlace(1), Vec2{});
    // Trophy 2 was not dragged, yet its place is in the store and agrees with the screen.
    EXPECT_EQ(storedPlace(2), trophy(2).position());
}

TEST_F(Trophies, ADraggedTrophyStaysWhereItWasDropped) {
    win(1);
    start(SCENE_TROPHY);
    EXPECT_TRUE(isHinting());
    const Vec2 place = trophy(1).position();
    // Gripped off its middle, so a trophy that jumped to centre itself under the finger would end
    // up in the wrong place.
    const Vec2 grip = middleOf(trophy(1)) + Vec2{30, -40};
    game->drag(grip, grip + Vec2{100.7F, -50.2F});
    EXPECT_FALSE(isHinting());

    start(SCENE_TROPHY);
    // Fractions are cut from the final position, not from the distance: from y = 400 the drag ends
    // at 349.8, stored as 349, which is 51 lower.
    EXPECT_EQ(trophy(1).position(), (place + Vec2{100, -51}));
    EXPECT_FALSE(isHinting());
}

TEST_F(Trophies, ATrophyStaysWholeInsideAWideWindow) {
    options.size = {2340, 1080};
    win(3);
    start(SCENE_TROPHY);
    // The finger goes right into the corner, but the trophy stops when its edges meet those of the
    // window.
    game->drag(middleOf(trophy(3)), {2340, 1080});
    EXPECT_NEAR(trophy(3).windowBox().right(), 2340, 0.01);
    EXPECT_NEAR(trophy(3).windowBox().top(), 1080, 0.01);
    game->drag(middleOf(trophy(3)), {0, 0});
    EXPECT_NEAR(trophy(3).windowBox().left(), 0, 0.01);
    EXPECT_NEAR(trophy(3).windowBox().bottom(), 0, 0.01);
    EXPECT_EQ(storedPlace(3).x, std::trunc(trophy(3).x()));
    // A wide window shows places left of the scene's origin, so a negative x is valid and must
    // survive the store.
    EXPECT_LT(storedPlace(3).x, 0);

    start(SCENE_TROPHY);
    EXPECT_EQ(trophy(3).position(), storedPlace(3)) << "a place at the edge, less its fractions, is shown";
}

// What a drag to a place that was no number left behind.
constexpr const char* kStoreWithALostTrophy = R"({
    "has_pingfen": true,
    "trophy1_open": true,
    "trophy1_x": -2147483648,
    "trophy1_y": -2147483648,
    "yinsi_agree": true
}
)";

TEST_F(Trophies, ATrophyStoredWhereNoWindowReachesComesBackToBeDragged) {
    const TemporaryFolder folder;
    const auto file = folder.write("babbelwin.json", kStoreWithALostTrophy);
    options.store = std::make_shared<Store>(file);
    start(SCENE_TROPHY);
    // Stops here if the trophy cannot be touched, as the drag below would then tell nothing.
    ASSERT_TRUE(isWithinReach(trophy(1)));
    EXPECT_FALSE(isHinting()) << "a trophy with a stored place has been dragged before";

    game->drag(middleOf(trophy(1)), {400, 400});
    EXPECT_EQ(middleOf(trophy(1)), (Vec2{400, 400}));
    const Vec2 place = trophy(1).position();
    // The game and the options both hold the store. Both let go before the file is opened again,
    // so the values compared come from the disk and not from memory.
    game.reset();
    options.store.reset();
    const Store saved(file);
    EXPECT_EQ(saved.getInt("trophy1_x"), std::trunc(place.x));
    EXPECT_EQ(saved.getInt("trophy1_y"), std::trunc(place.y));
}

// A place that this window does not show leaves the trophy on its shelf, and stays stored until the child
// drags the trophy; one that it shows is used as it is. Either way the first trophy shows no hint.
TEST_F(Trophies, APlaceOutsideThisWindowWaitsInTheStore) {
    struct Case {
        Size window;
        Vec2 place;
        bool shown;
    };
    // Reach depends on the window's shape: {1259, 487} is outside at 1024 x 768 but inside at 2340
    // x 1080, and x = -7000 is visible in the very flat 4096 x 200.
    const std::vector<Case> cases = {{{1024, 768}, {7000, 5000}, false}, {{1024, 768}, {-7000, 384}, false},
                                     {{1024, 768}, {512, 10500}, false}, {{1024, 768}, {1259, 487}, false},
                                     {{2340, 1080}, {1259, 487}, true},  {{4096, 200}, {-7000, 384}, true},
                                     {{1024, 768}, {300, 200}, true}};
    win(1);
    for (const auto& [window, place, shown] : cases) {
        options.size = window;
        // The store lives through all cases, so this also overwrites the place that the previous
        // drag left.
        options.store->setInt("trophy1_x", static_cast<int>(place.x));
        options.store->setInt("trophy1_y", static_cast<int>(place.y));
        start(SCENE_TROPHY);
        EXPECT_EQ(trophy(1).position() == place, shown) << place.x << ", " << place.y;
        ASSERT_TRUE(isWithinReach(trophy(1)));
        EXPECT_FALSE(isHinting()) << place.x << ", " << place.y;
        // Opening the room must not replace the stored place, even when the trophy is shown
        // elsewhere.
        EXPECT_EQ(storedPlace(1), place);

        // Keeps the drop inside low windows: y is 384 for a height of 768, 400 for 1080 and 100
        // for 200.
        const Vec2 drop{400, std::min(400.0F, window.height / 2)};
        game->drag(middleOf(trophy(1)), drop);
        EXPECT_NEAR(middleOf(trophy(1)).x, drop.x, 0.01) << place.x << ", " << place.y;
        EXPECT_NEAR(middleOf(trophy(1)).y, drop.y, 0.01) << place.x << ", " << place.y;
        EXPECT_EQ(storedPlace(1), (Vec2{std::trunc(trophy(1).x()), std::trunc(trophy(1).y())}));
    }
}

TEST_F(Trophies, ATrophyDroppedFarRightInAWideWindowCanBeDraggedInANarrowOne) {
    win(1);
    options.size = {2340, 1080};
    start(SCENE_TROPHY);
    game->drag(middleOf(trophy(1)), {2340, 540});
    const Vec2 farRight = storedPlace(1);
    // Ensures that the place really lies beyond the narrow window used next.
    EXPECT_GT(farRight.x, 1024);

    options.size = {1024, 768};
    start(SCENE_TROPHY);
    EXPECT_EQ(storedPlace(1), farRight);
    ASSERT_TRUE(isWithinReach(trophy(1)));
    game->drag(middleOf(trophy(1)), {400, 400});
    EXPECT_EQ(middleOf(trophy(1)), (Vec2{400, 400}));
    EXPECT_EQ(storedPlace(1), (Vec2{std::trunc(trophy(1).x()), std::trunc(trophy(1).y())}));
}

TEST_F(Trophies, ANewTrophyIsPresentedInPlaceOfASwitchAndLeadsToTheRoom) {
    win(3);
    start(SCENE_MAP);
    TrophyManager::getInstance().setNewOpenTrophy(3);
    // Home is asked for, but the pending trophy takes over: its popup appears and the room
    // follows, about 4 s from here.
    screens().changeScene(SCENE_HOME, true);
    const Weak<Node> popup = findInScene<TrophyOpenView>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(shown(*popup, "jiangbei"), std::vector{3});
    EXPECT_FALSE(popup->part("guang").isVisible());
    game->wait(1);
    EXPECT_TRUE(popup->part("guang").isVisible());

    expectSwitchAfter(3, SCENE_TROPHY);
    EXPECT_FALSE(popup);
    game->wait(3);
    // The room plays this sound for a trophy that is still pending, as the next test shows; here
    // the popup has already settled it.
    EXPECT_EQ(game->sounds().count("lingling.mp3"), 0) << "it has been presented, and is new no more";
}

TEST_F(Trophies, TheRoomMarksAPendingTrophyAndLeavesItPending) {
    win(3);
    start(SCENE_MAP);
    TrophyManager::getInstance().setNewOpenTrophy(3);
    // Enters the room directly and not through changeScene(), which would present the trophy
    // first.
    game->enter(SCENE_TROPHY);
    EXPECT_EQ(game->sounds().count("lingling.mp3"), 1);
    EXPECT_EQ(TrophyManager::getInstance().getNewOpenTrophy(), 3);
}

}  // namespace
}  // namespace babbelwin
