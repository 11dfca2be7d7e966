/*
 * Plays the room of level 1, where babies order food that is cooked in popups, fed to them and
 * wiped off their faces. The fixture's helpers build on each other: the table is stocked, the
 * babies arrive with chosen orders, and then each meal is cooked, fed and wiped, in that order. A
 * meal counts only once the tissue is let go, and the next wish follows from it. The state lives
 * in the room, the effects and the buttons, which the tests read directly, while the fixture
 * itself keeps just the game and the player.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "autoplay/navigation.h"
#include "autoplay/routes/level1_cooking.h"
#include "autoplay/routes/level1_room.h"

namespace babbelwin::feeding {
namespace {

using Foods = std::vector<FOOD_TYPE>;

// The fewest moves over a face that make a meal count: 50 leave the progress at 0, and the 51st
// counts at the release.
constexpr int kMovesPerWipe = 51;
constexpr double kFlyBackSeconds = 0.35;

class FeedingRoom : public testing::Test {
protected:
    FeedingRoom() = default;
    explicit FeedingRoom(Size window) : game({.size = window}) {}

    static const Diner& left() { return room().diners().front(); }
    static const Diner& right() { return room().diners().back(); }

    void stockTable(bool twins) {
        game.enter(SCENE_LEVEL1, twins);
        // The loop needs no body, as each call puts one thing on the table and reports false when
        // nothing is left. The babies are not waited for.
        while (stockOneThing(player)) {
        }
    }

    // Lets the babies arrive with dice that make their orders begin with these foods.
    void arrive(const Foods& leftWishes, const Foods& rightWishes = {}) {
        // The right twin's wishes decide whether there is a twin at all. A single baby draws all
        // the foods, a twin three.
        const bool twins = !rightWishes.empty();
        stockTable(twins);
        std::uint64_t seed = 0;
        // Tries seeds from 0 until the orders begin as asked. Both twins draw from one Random, the
        // left first, so the second draw goes on where the first stopped. The right twin never
        // draws FOOD_MIANBAO: asking for it there, or for one food twice, would keep this loop
        // running for ever.
        for (;; ++seed) {
            Random trial(seed);
            if (draws(trial, twins ? 3 : kFoodCount, FOOD_NONE, leftWishes) &&
                draws(trial, 3, FOOD_MIANBAO, rightWishes))
                break;
        }
        while (left().wish() == FOOD_NONE) {
            // The frame in which the orders are drawn is not known, so the dice are reset before
            // each step. Whenever the draw comes, it starts from the seed that was found.
            dice() = Random(seed);
            player.step();
        }
        ASSERT_EQ(left().wish(), leftWishes.front());
    }

    // A tap can be refused, so the answer is whether the room has stopped taking touches once the
    // dragged copy is gone.
    bool opensPopup(FOOD_TYPE food) {
        player.tap(rawThing(food));
        player.waitUntil([] { return !effects().hasDragCopy(); }, 1);
        return !room().canTouch();
    }

    void finishCooking() {
        playUntil(
            player, "the food", [] { return room().canTouch(); }, [this] { cookingMove(player); });
    }

    void cook(FOOD_TYPE food) {
        ASSERT_TRUE(opensPopup(food));
        finishCooking();
    }

    void drop(std::string_view item, const Diner& diner) {
        player.drag(middleOf(room().tableItem(item)), mouthOf(diner));
    }

    // What is dragged follows from the present wish, so that food must have been cooked. A treat
    // takes one drag, a bowl three spoonfuls with the spoon held throughout, and anything else is
    // bread, given slice by slice.
    void feed(const Diner& diner) {
        if (const Treat* treat = findRow(kTreats, &Treat::food, diner.wish())) {
            drop(treat->item, diner);
        } else if (const Bowl* bowl = findRow(kBowls, &Bowl::food, diner.wish())) {
            player.press(middleOf(room().tableItem(kSpoon)));
            for (int spoonful = 0; spoonful < 3; ++spoonful) {
                carrySpoonful(player, *bowl, diner);
                // A bowl gives one spoonful a second, so without this wait the next scoop would
                // come away empty.
                player.wait(1);
            }
            player.release();
        } else {
            for (const Slice& slice : kSlices) drop(slice.item, diner);
        }
        player.wait(1.6);
        ASSERT_TRUE(diner.isSmeared());
    }

    // In one drag of the tissue.
    void wipe(std::initializer_list<const Diner*> diners, int moves = kMovesPerWipe) {
        player.press(middleOf(room().tableItem(kTissue)));
        for (const Diner* diner : diners) rub(player, *diner, moves);
        player.release();
        player.wait(kFlyBackSeconds);
    }

    // Reads the wish afresh, so repeated calls work through a baby's whole order.
    void serveMeal(const Diner& diner) {
        cook(diner.wish());
        feed(diner);
        wipe({&diner});
    }

    static float percent(const Diner& diner) {
        return diner.progressGroup().part<ProgressBar>("jindutiao/LoadingBar").percent();
    }

    Game game;
    Player player{game};

private:
    // Draws as the game is expected to: a forbidden or repeated food is thrown away, but its
    // number has been used up. Numbers 2, 2, 5 give the foods 2 and 5. The beginning may not be
    // longer than the count, and an empty one fits any draw.
    static bool draws(Random& trial, std::size_t count, FOOD_TYPE never, const Foods& beginning) {
        Foods foods;
        while (foods.size() < count) {
            const auto food = static_cast<FOOD_TYPE>(trial.between(1, kFoodCount));
            if (food != never && std::ranges::count(foods, food) == 0) foods.push_back(food);
        }
        return std::equal(beginning.begin(), beginning.end(), foods.begin());
    }
};

TEST_F(FeedingRoom, OnlyTheRawThingsCarryTheFoodsTags) {
    game.enter(SCENE_LEVEL1);
    std::set<std::string> tagged;
    for (const Node* item : room().part(kTableItems).children()) {
        if (item->tag() >= 1 && item->tag() <= kFoodCount) tagged.insert(item->name());
    }
    // The set sorts the names, so they are listed here in alphabetical order. Bread accounts for
    // two of the six.
    EXPECT_THAT(tagged, testing::ElementsAre("beizi", "maipianwan", "mianbao1", "mianbao2", "moju", "tudou"));
}

TEST_F(FeedingRoom, AThingLandsOnlyOnItsOwnPlaceAndClearsThatOutline) {
    game.enter(SCENE_LEVEL1);
    const Node& cupboard = room().part("guizi");
    // A point in the back slice's own coordinates, turned into a window position for the finger.
    const Vec2 backSlice = cupboard.part("mianbao2").toWindow({110, 50});
    player.drag(backSlice, middleOf(room().tableItem("tudou")));
    player.wait(kFlyBackSeconds);
    EXPECT_FALSE(isOnTable(room().tableItem("tudou")));
    EXPECT_TRUE(cupboard.part("mianbao1").isVisible());

    player.press(backSlice);
    player.moveOnce(middleOf(room().tableItem("mianbao2")));
    player.release();
    EXPECT_FALSE(cupboard.part("mianbao1").isVisible()) << "the front slice goes first";
    // The front slice was dropped on the second outline. That one is cleared, and the first still
    // waits for its slice.
    EXPECT_EQ(room().part(kOutlines).part("mianbao2").opacity(), OPACITY_ARMED);
    EXPECT_EQ(room().part(kOutlines).part("mianbao1").opacity(), OPACITY_DONE);
}

TEST_F(FeedingRoom, NothingIsWishedForUntilTheBabiesHaveSlidIn) {
    stockTable(true);
    EXPECT_TRUE(right().progressGroup().isVisible());
    // Stocking has just ended and the babies are still sliding in, so a tap on a raw thing must
    // open nothing yet.
    EXPECT_EQ(left().wish(), FOOD_NONE);
    EXPECT_FALSE(opensPopup(FOOD_DANGAO));
    player.wait(0.5);
    EXPECT_NE(left().wish(), FOOD_NONE);
    EXPECT_NE(effects().find(kInstructHeadName), nullptr);
}

TEST_F(FeedingRoom, ABowlHoldsThreeSpoonfulsASecondApart) {
    arrive({FOOD_TUDOUNI});
    cook(FOOD_TUDOUNI);
    const Bowl& bowl = kBowls.back();
    const Node& mash = room().part(bowl.content);
    player.press(middleOf(room().tableItem(kSpoon)));
    player.moveOnce(middleOf(mash));
    // The same texture as a sprite made from this bowl's picture shows that the spoon carries the
    // right food.
    EXPECT_EQ(room().getDropingView()->part<Sprite>(kTopping).texture(), Sprite(bowl.spoonful).texture());
    for (const int rest : {170, 85, 0}) {
        EXPECT_FALSE(left().isSmeared());
        // The second attempt follows at once and must change nothing. Each round therefore takes
        // 85 from the bowl, down to 0 after the third.
        for (int attempt = 0; attempt < 2; ++attempt) {
            player.moveOnce(middleOf(mash));
            player.moveOnce(mouthOf(left()));
        }
        EXPECT_EQ(mash.opacity(), rest);
        player.wait(1);
    }
    EXPECT_TRUE(left().isSmeared());
}

TEST_F(FeedingRoom, AMealCountsWhenTheTissueIsLetGoAfterTheLastOfFiftyOneMoves) {
    arrive({FOOD_GUOZHI});
    cook(FOOD_GUOZHI);
    feed(left());
    EXPECT_FALSE(opensPopup(FOOD_GUOZHI));
    wipe({&left()}, kMovesPerWipe - 1);
    EXPECT_EQ(percent(left()), 0);
    // A new drag adds to the moves of the last one: 50 before and 1 now make the 51 that are
    // needed.
    player.press(middleOf(room().tableItem(kTissue)));
    rub(player, left(), 1);
    EXPECT_EQ(percent(left()), 0);
    player.release();
    // One of five meals is worth 20.
    EXPECT_EQ(percent(left()), 20);
    EXPECT_NE(left().wish(), FOOD_GUOZHI);
}

TEST_F(FeedingRoom, NothingIsCookedDuringTheWaitAfterNext) {
    arrive({FOOD_MIANBAO, FOOD_MAIPIAN, FOOD_TUDOUNI, FOOD_DANGAO, FOOD_GUOZHI});
    for (int meal = 0; meal < kFoodCount; ++meal) serveMeal(left());
    EXPECT_EQ(percent(left()), 100);
    player.tap(buttons().button("next"));
    player.wait(1);
    ASSERT_TRUE(buttons().isNextUnderWay());
    EXPECT_FALSE(opensPopup(FOOD_GUOZHI));
}

TEST_F(FeedingRoom, EachMealCountsForTheTwinThatAteIt) {
    arrive({FOOD_DANGAO, FOOD_MAIPIAN}, {FOOD_GUOZHI});
    cook(FOOD_DANGAO);
    cook(FOOD_GUOZHI);
    feed(left());
    wipe({&left()});
    // One of three meals gives 33. The meal belongs to the diner that was fed, even though the
    // juice popup came later.
    EXPECT_EQ(percent(left()), 33) << "though the last popup was the other twin's";
    EXPECT_EQ(percent(right()), 0);

    // Cooks the left twin's next wish before the right one eats, so that the last popup again
    // belongs to the wrong twin.
    cook(FOOD_MAIPIAN);
    feed(right());
    wipe({&right()});
    EXPECT_EQ(percent(left()), 33) << "though its face is clean and the last popup was its own";
    EXPECT_EQ(percent(right()), 33);
}

TEST_F(FeedingRoom, TwinsFedAndWipedTogetherBothMoveOn) {
    arrive({FOOD_DANGAO, FOOD_MIANBAO}, {FOOD_GUOZHI, FOOD_TUDOUNI});
    const Node& cakeTarget = left().tray().part("dangao");
    const Vec2 home = cakeTarget.position();
    cook(FOOD_DANGAO);
    cook(FOOD_GUOZHI);
    drop("dangao", left());
    feed(right());
    // The right twin's meal must not shift the cake's target on the left tray.
    EXPECT_EQ(cakeTarget.position(), home);
    wipe({&left(), &right()});
    EXPECT_EQ(left().wish(), FOOD_MIANBAO);
    EXPECT_EQ(right().wish(), FOOD_TUDOUNI);
}

TEST_F(FeedingRoom, TwinsWithTheSameWishesAreServedInTurn) {
    const Foods wishes{FOOD_MAIPIAN, FOOD_DANGAO, FOOD_GUOZHI};
    arrive(wishes, wishes);
    for (const FOOD_TYPE food : wishes) {
        cook(food);
        if (food == FOOD_MAIPIAN) {
            EXPECT_FALSE(opensPopup(food)) << "there is one bowl";
        }
        feed(left());
        wipe({&left()});
        serveMeal(right());
    }
    // Three meals of 33 make 99, so Next and the happy faces cannot depend on the bar reaching
    // 100.
    EXPECT_EQ(percent(left()), 99);
    EXPECT_EQ(percent(right()), 99);
    EXPECT_TRUE(buttons().isNextVisible());
    EXPECT_TRUE(left().shows(Face::Happy) && right().shows(Face::Happy));
}

TEST_F(FeedingRoom, AFullTwinsLastWishIsNotCookedAgain) {
    arrive({FOOD_MIANBAO, FOOD_GUOZHI, FOOD_TUDOUNI}, {FOOD_DANGAO});
    for (int meal = 0; meal < 3; ++meal) serveMeal(left());
    EXPECT_FALSE(opensPopup(FOOD_TUDOUNI));

    cook(FOOD_DANGAO);
    player.press(middleOf(room().tableItem("dangao")));
    player.moveOnce(mouthOf(right()));
    // The cake is held at the other twin's mouth without being let go. The tantrum shows at 0.7
    // seconds and is over by 0.85.
    player.wait(0.7);
    EXPECT_TRUE(left().shows(Face::Tantrum)) << "even a full twin is jealous";
    player.wait(0.15);
    EXPECT_TRUE(left().shows(Face::Waiting));
}

TEST_F(FeedingRoom, ALevelLeftInTheMiddleOfCookingLeavesNothingBehindAndBeginsAnew) {
    arrive({FOOD_MIANBAO}, {FOOD_MAIPIAN});
    ASSERT_TRUE(opensPopup(FOOD_MAIPIAN));
    // Stops while the pouring sound loops, so that leaving the level has a running loop, a popup
    // and a hint to clear away.
    playUntil(
        player, "the pouring", [] { return sound().isLooping("daomaipian.mp3"); },
        [this] { cookingMove(player); });
    pressMenuButton(player, "map");
    ASSERT_TRUE(player.waitUntil([] { return !isCurtainDown(); }, 5));
    EXPECT_FALSE(Level1View::Level1ViewInstance);
    EXPECT_TRUE(game.sounds().loops().empty());
    EXPECT_EQ(effects().find(kMoveHeadName), nullptr);

    arrive({FOOD_MAIPIAN});
    serveMeal(left());
    EXPECT_EQ(percent(left()), 20);
}

TEST_F(FeedingRoom, AFaceSmearedBehindAPopupIsPointedAtOnlyAfterwards) {
    arrive({FOOD_MIANBAO}, {FOOD_GUOZHI});
    cook(FOOD_GUOZHI);
    drop("guozhi", right());
    ASSERT_TRUE(opensPopup(FOOD_MIANBAO));
    // Other hints may use the same hand, so its place over the tissue tells this one apart.
    const auto hintStartsAtTissue = [] {
        const Node* hand = effects().find(kMoveHeadName);
        return hand != nullptr && room().tableItem(kTissue).isUnder(hand->position());
    };
    EXPECT_FALSE(player.waitUntil(hintStartsAtTissue, 2));
    ASSERT_TRUE(right().isSmeared());
    finishCooking();
    EXPECT_TRUE(player.waitUntil(hintStartsAtTissue, 2));
}

class WindowShapes : public FeedingRoom, public testing::WithParamInterface<Size> {
protected:
    // The size has to reach the base class, because the game is built there with its window.
    WindowShapes() : FeedingRoom(GetParam()) {}
};

// The tissue box stands by the right edge of the table.
TEST_P(WindowShapes, TheHandShowsTheTissueTheWayToTheFaceWholeInsideTheWindow) {
    arrive({FOOD_MAIPIAN});
    cook(FOOD_MAIPIAN);
    feed(left());
    const Weak<Node> hand = effects().part(kMoveHeadName);
    const Rect window{{}, GetParam()};
    constexpr double kTwoSlides = 2.02;
    const double end = player.seconds() + kTwoSlides;
    bool wasAtTheTissue = false;
    bool wasAtTheFace = false;
    while (player.seconds() < end) {
        player.step();
        const Rect box = hand->windowBox();
        // Two opposite corners inside the window mean that the whole box is inside.
        EXPECT_TRUE(window.contains(box.origin) && window.contains({box.right(), box.top()}))
            << "at " << hand->x() << ", " << hand->y();
        // The flags are kept over all frames, since the hand is at only one end of its way at a
        // time.
        wasAtTheTissue = wasAtTheTissue || room().tableItem(kTissue).isUnder(hand->position());
        wasAtTheFace = wasAtTheFace || left().smear().isUnder(hand->position());
    }
    EXPECT_TRUE(wasAtTheTissue && wasAtTheFace);
}

INSTANTIATE_TEST_SUITE_P(FromFourThreeToTwentyOneNine, WindowShapes,
                         testing::Values(Size{1024, 768}, Size{800, 600}, Size{2340, 1080}, Size{2520, 1080}),
                         [](const auto& shape) {
                             // Test names may hold only letters, digits and underscores, so a size
                             // is written like 1024x768.
                             return std::to_string(static_cast<int>(shape.param.width)) + "x" +
                                    std::to_string(static_cast<int>(shape.param.height));
                         });

}  // namespace
}  // namespace babbelwin::feeding
