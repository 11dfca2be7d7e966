/*
 * Plays the five cooking games of level 1 through a simulated player and checks what each one
 * accepts, what it refuses and how long it takes. A test opens a food, lets the autoplay's moves
 * carry the game to the stage in question, then makes its own moves and reads the result from the
 * opacity, tag or visibility of the layout's parts. The popup is held weakly, so its pointer
 * turning null is the sign that a game has closed. Sounds and hints are read outside the popup and
 * can still be checked after that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "autoplay/navigation.h"
#include "autoplay/routes/level1_cooking.h"
#include "engine/input/input.h"
#include "levels/level1/cooking/cooking_view.h"
#include "levels/level1/cooking/ji_dan_gao_parts.h"

namespace babbelwin {
namespace {

// Waited after a drop, so that an item on its way back does not disturb the next move or check.
constexpr double kFlyBackSeconds = 0.35;

// One cooking game, over a room that takes no touches.
class Cooking : public testing::Test {
protected:
    explicit Cooking(const BenchOptions& options = {}) : game(options) {}

    // Enters the level anew on each call, so one test can play several foods in turn. The step at
    // the end gives the new popup a frame before the first touch.
    void open(FOOD_TYPE food) {
        game.enter(SCENE_LEVEL1);
        currentView()->stopListening();
        popup = currentView()->add(createCookingView(food));
        player.step();
    }

    Node& part(std::string_view path) const { return popup->part(path); }
    // Opacity doubles as the state of a part, so a part that fades away stops being done. The
    // peeling test counts its fallen strips that way.
    bool isDone(std::string_view path) const { return part(path).opacity() == OPACITY_DONE; }
    int timesPlayed(std::string_view name) { return game.sounds().count(name); }
    static bool hasHint(std::string_view name) { return effects().find(name) != nullptr; }

    void cookUntil(const std::function<bool()>& goal) {
        playUntil(player, "the stage under test", goal, [this] { cookingMove(player); });
    }
    void cookUntilDone(std::string_view path) {
        cookUntil([&] { return isDone(path); });
    }
    // A tool counts as within reach as soon as it has come in far enough, perhaps still sliding.
    // The extra second lets it come to rest before a test aims at its middle.
    void cookUntilArrival(std::string_view tool) {
        cookUntil([&] { return isWithinReach(part(tool)); });
        player.wait(1);
    }

    void drag(std::string_view from, std::string_view to) {
        player.drag(part(from), part(to));
        player.wait(kFlyBackSeconds);
    }
    // The hold has to be read while the finger is down. The finger is lifted in either case, and
    // an item that was picked up then needs time to fly back.
    bool canPickUp(std::string_view path) {
        player.press(middleOf(part(path)));
        const bool held = popup->getDropNode() != nullptr;
        player.release();
        return held;
    }
    // Counts from the moment of the call, so a caller must subtract what it has already waited. A
    // popup still open after 10 seconds fails the test.
    double secondsUntilClosed() {
        const double start = player.seconds();
        EXPECT_TRUE(player.waitUntil([this] { return !popup; }, 10));
        return player.seconds() - start;
    }

    // The rack's fruit for a place on the recipe card, from 1 to 3.
    Node& recipeFruit(int place) const {
        // Card and rack are matched by tag, not by name: place 2 reads the tag of "shuiguo2" on
        // the card and looks for that tag in the rack.
        return *part("guizi").findByTag(popup->getUINode()->part(numbered("shuiguo", place)).tag());
    }
    // Aims at the slot with the fruit's own tag, so a refusal cannot be blamed on a wrong slot.
    void dropInJuicer(const Node& fruit) {
        player.drag(fruit, *part("fangru").findByTag(fruit.tag()));
        player.wait(kFlyBackSeconds);
    }
    int fruitsInJuicer() const {
        int count = 0;
        // The division yields 1 for a slot at OPACITY_DONE and 0 for a fainter one, so a fruit
        // that is still fading is not counted.
        for (const Node* slot : part("fangru").childrenNamed("shuiguo"))
            count += slot->opacity() / OPACITY_DONE;
        return count;
    }

    // Must stay above the player, which is built from it and has to be destroyed first.
    Game game;
    Player player{game};
    Weak<CookingView> popup;
};

TEST_F(Cooking, EveryGameEndsWithNoLoopAndNoTapHintLeft) {
    for (const FOOD_TYPE food : {FOOD_MAIPIAN, FOOD_MIANBAO, FOOD_GUOZHI, FOOD_DANGAO, FOOD_TUDOUNI}) {
        open(food);
        cookUntil([this] { return !popup; });
        EXPECT_TRUE(game.sounds().loops().empty()) << food;
        EXPECT_FALSE(hasHint(kClickHeadName)) << food;
    }
}

// Wide enough to take in the places where the tools wait.
class CookingInAVeryWideWindow : public Cooking {
protected:
    CookingInAVeryWideWindow() : Cooking({.size = {3840, 1080}}) {}
};

TEST_F(CookingInAVeryWideWindow, NoToolCanBeTakenBeforeItsTurn) {
    const std::vector<std::pair<FOOD_TYPE, std::vector<std::string_view>>> laterTools{
        {FOOD_MIANBAO, {"dao"}},
        {FOOD_MAIPIAN, {"niunaihe", "jiaobanji"}},
        {FOOD_TUDOUNI, {"dao", "saozi_"}}};
    // The tools are tried as soon as the food opens. Playing on to the end then shows that the
    // early touches did not block the game.
    for (const auto& [food, tools] : laterTools) {
        open(food);
        for (const std::string_view tool : tools) {
            EXPECT_FALSE(canPickUp(tool)) << food << ' ' << tool;
            player.wait(kFlyBackSeconds);
        }
        cookUntil([this] { return !popup; });
    }
}

TEST_F(Cooking, TheToasterNeedsBothSlicesAndKeepsThemUntilTheyAreDone) {
    open(FOOD_MIANBAO);
    drag("mianbao1", "kaoxiang/mianbao1");
    EXPECT_TRUE(isDone("kaoxiang/mianbao2")) << "the slots fill in their order, whichever slice comes";
    player.tap(part("kaoxiang/kaiguan"));
    EXPECT_FALSE(isDone("kaoxiang/kaiguan"));

    // Aimed at the first slot again: slot 2 was filled by the first slice, so this one completes
    // the pair.
    drag("mianbao2", "kaoxiang/mianbao1");
    player.tap(part("kaoxiang/kaiguan"));
    // The second tap falls into the running toasting and must not start it again, hence a single
    // sound below. After 1.2 seconds the toast is still locked in, and 0.3 seconds later it can be
    // taken.
    player.tap(part("kaoxiang/kaiguan"));
    player.wait(1.2);
    EXPECT_EQ(timesPlayed("kaomianbaoshengyin.mp3"), 1);
    EXPECT_FALSE(canPickUp("kaoxiang/mianbao1_"));
    player.wait(0.3);

    player.press(middleOf(part("kaoxiang/mianbao1_")));
    EXPECT_TRUE(part("kaoxiang/yingzi").isVisible()) << "a toast leaves the toaster its shadow";
    // The finger is not lifted here, so the toast has to be taken during the move itself.
    player.moveOnce(part("shu/mianbao_shu1").windowPosition());
    EXPECT_TRUE(isDone("shu/mianbao_shu2")) << "the first toast is taken where the hint ends";
}

TEST_F(Cooking, ADipOfJamCoversOneToastAndTheLeavingKnifeCannotBeCaught) {
    open(FOOD_MIANBAO);
    cookUntilArrival("dao");
    drag("dao", "shu/mianbao_shu1");
    EXPECT_FALSE(isDone("shu/guojiang1_") || isDone("shu/guojiang2_"));

    player.drag(middleOf(part("dao")), part("guojiang/guojiang").windowPosition());
    player.wait(kFlyBackSeconds);
    EXPECT_TRUE(isDone("dao/flag")) << "the knife keeps its jam when it is let go";
    drag("dao", "shu/mianbao_shu1");
    // Exactly one toast may be covered, whichever it is. The flag on the knife stood for one dip.
    EXPECT_NE(isDone("shu/guojiang1_"), isDone("shu/guojiang2_"));

    game.sounds().forgetPlayed();
    cookUntil([this] { return isDone("shu/guojiang1_") && isDone("shu/guojiang2_"); });
    player.wait(kFlyBackSeconds);
    EXPECT_FALSE(canPickUp("dao"));
    // The game closes 2 seconds after the second toast is covered, and one fly-back wait has
    // already passed, which leaves about 1.65.
    EXPECT_NEAR(secondsUntilClosed(), 2 - kFlyBackSeconds, 0.1);
    EXPECT_EQ(timesPlayed(kChimeSound), 1);
}

TEST_F(Cooking, TheBlenderRunsOnceAndTheOatmealIsHandedBackOnTime) {
    open(FOOD_MAIPIAN);
    cookUntilDone("jiaobanji_");
    const double start = player.seconds();
    player.tap(part("jiaobanji_"));
    player.wait(2.5);
    player.tap(part("jiaobanji_"));
    secondsUntilClosed();
    // Measured from the first tap. Had the tap at 2.5 seconds started the blender again, the end
    // would come about that much later, far outside the tolerance.
    EXPECT_NEAR(player.seconds() - start, 4.2, 0.06);
    EXPECT_EQ(timesPlayed("maipianjiaobanji.mp3"), 1);
}

TEST_F(Cooking, TheJuicerTakesEachFruitOfTheRecipeOnceAndNoOther) {
    open(FOOD_GUOZHI);
    const std::set recipe{&recipeFruit(1), &recipeFruit(2), &recipeFruit(3)};
    ASSERT_EQ(recipe.size(), 3U);
    dropInJuicer(recipeFruit(1));
    EXPECT_EQ(fruitsInJuicer(), 0) << "the lid is shut";

    player.tap(part("zhazhiji/gaizi_guan"));
    for (Node* fruit : part("guizi").children()) {
        if (!recipe.contains(fruit)) dropInJuicer(*fruit);
    }
    // The first fruit is offered twice and may count only once, so three drops leave two fruits.
    // With one still lacking, neither the lid nor the switch responds.
    for (const int place : {1, 1, 2}) dropInJuicer(recipeFruit(place));
    player.tap(part("zhazhiji/gaizi_kai"));
    player.tap(part("zhazhiji/kaiguan"));
    EXPECT_EQ(fruitsInJuicer(), 2);
    EXPECT_TRUE(part("zhazhiji/gaizi_kai").isShown());

    dropInJuicer(recipeFruit(3));
    EXPECT_EQ(part("zhazhiji/gaizi_kai").tag(), TAG_MARKED);
    EXPECT_TRUE(recipeFruit(3).isVisible());
}

TEST_F(Cooking, AFruitWithoutItsTickStopsTheGameWithItsTag) {
    open(FOOD_GUOZHI);
    player.tap(part("zhazhiji/gaizi_guan"));
    const int fruit = recipeFruit(1).tag();
    popup->getUINode()->part("gou").partTagged(fruit).remove();
    EXPECT_THAT([&] { dropInJuicer(recipeFruit(1)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no part tagged " + std::to_string(fruit))));
}

TEST_F(Cooking, ARunningJuicerTakesNoFruitThroughAReopenedLid) {
    open(FOOD_GUOZHI);
    cookUntil([this] { return part("zhazhiji/kaiguan").tag() == TAG_MARKED; });
    player.tap(part("zhazhiji/gaizi_guan"));
    player.tap(part("zhazhiji/kaiguan"));
    dropInJuicer(recipeFruit(1));
    // The recipe's fruits went in before the switch was marked, so zero also means that the
    // running juicer has emptied its slots.
    EXPECT_EQ(fruitsInJuicer(), 0);
    secondsUntilClosed();
    EXPECT_FALSE(hasHint(kClickHeadName));
}

TEST_F(Cooking, NoHintComesForALidThatIsOpenAlready) {
    open(FOOD_GUOZHI);
    player.tap(part("zhazhiji/gaizi_guan"));
    player.wait(1.5);
    EXPECT_FALSE(hasHint(kClickHeadName));
}

TEST_F(Cooking, PeelFallsAStripAtATimeAndThePeelerLeavesOnce) {
    open(FOOD_TUDOUNI);
    player.wait(2.6);
    // Taken before any peel falls, so that each sweep crosses the same three places even when
    // strips are gone.
    const std::vector strips{middleOf(part("xiaotudou/xiaopi1")), middleOf(part("xiaotudou/xiaopi2")),
                             middleOf(part("xiaotudou/xiaopi3"))};
    player.press(middleOf(part("guapidao")));
    for (int sweep = 1; sweep <= 3; ++sweep) {
        for (const Vec2 strip : strips) player.moveOnce(strip);
        player.wait(1.1);
        int fallen = 0;
        for (const int strip : {1, 2, 3}) fallen += isDone(numbered("xiaotudou/xiaopi", strip)) ? 0 : 1;
        // A sweep touches all three places but loosens one strip, and the wait of 1.1 seconds lets
        // the next one go: 1, 2, then 3 fallen.
        EXPECT_EQ(fallen, sweep);
    }
    player.release();

    // Caught again just in time, and held until long after it was sent away.
    player.wait(0.5);
    player.press(middleOf(part("guapidao")));
    player.wait(2);
    player.release();
    player.wait(kFlyBackSeconds);
    player.press(middleOf(part("dao")));
    player.wait(0.8);
    EXPECT_FALSE(part("dao").hasActions()) << "the knife was brought in a second time";
}

TEST_F(Cooking, TheKnifeCutsTheBlinkingLineWithItsTipAndCannotBeCaughtAsItLeaves) {
    open(FOOD_TUDOUNI);
    cookUntilArrival("dao");
    player.press(middleOf(part("dao")));
    // The cut is made by the tip, above the finger. For a knife 100 high the finger goes 79 below
    // the line. The size is that of the held knife, so the press must come first.
    const Vec2 tip{0, popup->getDropingView()->windowBox().size.height * 0.79F};
    const auto cutAt = [&](int line) {
        player.moveOnce(middleOf(part(numbered("xiaotudou/xuxian", line))) - tip);
    };
    for (const int line : {3, 2}) cutAt(line);
    EXPECT_FALSE(isDone("xiaotudou/qiekuai2") || isDone("xiaotudou/qiekuai3"));
    for (const int line : {1, 2, 3}) cutAt(line);
    EXPECT_TRUE(isDone("xiaotudou/qiekuai4"));

    player.release();
    player.wait(kFlyBackSeconds);
    EXPECT_FALSE(canPickUp("dao"));
}

TEST_F(Cooking, TheSaltComesInThreeShakes) {
    open(FOOD_DANGAO);
    cookUntilDone(cake::kShakerOverBowl);
    player.wait(0.4);
    // Each shake adds a third of 255, read 0.4, 1.0 and 1.6 seconds after the shaker is over the
    // bowl.
    for (const int salt : {85, 170, 255}) {
        EXPECT_EQ(part(cake::kSalt).opacity(), salt);
        player.wait(0.6);
    }
}

TEST_F(Cooking, TheLeavingMixerRefusesATapAndARefusedPourShowsTheBatterAgain) {
    open(FOOD_DANGAO);
    cookUntilDone(cake::kMixerInBowl);
    player.tap(part(cake::kMixerInBowl));
    ASSERT_TRUE(player.waitUntil([this] { return isDone(cake::kBatter); }, 3));
    player.tap(part(cake::kMixerInBowl));
    EXPECT_EQ(timesPlayed("jiaoban.mp3"), 1);

    player.wait(1);
    ASSERT_TRUE(canPickUp(cake::kBowl));
    // The bowl has been let go, but its copy is still flying back, so the batter stays hidden
    // until that copy is gone.
    EXPECT_FALSE(part(cake::kBatter).isShown());
    player.waitUntil([] { return !effects().hasDragCopy(); }, 1);
    for (const std::string_view path : {cake::kBowl, cake::kBatter, cake::kBowlFront}) {
        EXPECT_TRUE(part(path).isShown()) << path;
    }
}

TEST_F(Cooking, ADoorTappedTogetherWithTheKnobLeavesNoHintOnTheKnob) {
    open(FOOD_DANGAO);
    cookUntil([this] { return isDone(cake::kShelf) && isDone(cake::kDoor); });
    // Two fingers land before the same step, which goes straight to the input because the player's
    // own press names no finger.
    game.engine().input().touchBegan(0, middleOf(part(cake::kKnob)));
    game.engine().input().touchBegan(1, middleOf(part(cake::kDoor)));
    player.step();
    ASSERT_EQ(part(cake::kKnob).tag(), TAG_MARKED);
    EXPECT_FALSE(hasHint(kClickHeadName));
}

TEST_F(Cooking, TheOvenTakesTheMouldOnlyWhenOpenAndStaysShutWhileItBakesAndLeaves) {
    open(FOOD_DANGAO);
    // At full scale the oven is in place with its door still closed, so the mould must be refused.
    cookUntil([this] { return part(cake::kOven).scale() == 1; });
    drag(cake::kMould, cake::kShelf);
    EXPECT_FALSE(isDone(cake::kShelf));

    cookUntil([this] { return part(cake::kKnob).tag() == TAG_MARKED; });
    player.tap(part(cake::kDoor));
    player.tap(part(cake::kKnob));
    EXPECT_TRUE(isDone(cake::kDoor));
    EXPECT_GT(part(cake::kKnob).rotation(), 0) << "the timer was wound again";

    cookUntilDone(cake::kCakePlace);
    player.tap(part(cake::kDoor));
    EXPECT_TRUE(isDone(cake::kDoor));
    EXPECT_NEAR(secondsUntilClosed(), 0.9, 0.05);
}

}  // namespace
}  // namespace babbelwin
