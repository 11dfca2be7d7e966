// The picker, and the rule that a game shows Next once and awards once.
#include "levels/level2/cai_shu_zi_view.h"
#include "levels/level2/playground_fixture.h"
#include "levels/level2/select_game.h"

namespace babbelwin {
namespace {

// Taps the first bubble whose being correct matches the request, so false picks a wrong number.
// The 2 seconds let the bubbles of the question appear first.
void answer(Playground& level, bool right) {
    level.player.wait(2);
    for (const Node* bubble : Playground::part("baobao1_daan").children()) {
        if ((bubble->part("flag").tag() == gameData().getCaiShu2()) == right)
            return level.player.tap(*bubble);
    }
}

// Plays the last move of a game; made again, it is the move that could award again.
void makeWinningMove(Playground& level, GameNumber number) {
    switch (number) {
        case GameNumber::GuessTheNumber:
            return level.player.tap(Vec2{512, 40});
        case GameNumber::Swing:
            return level.player.tap(Playground::part("qiuqian"));
        case GameNumber::ThrowBall:
            // The ball is not there at all times, so it is awaited before the tap. The case then
            // runs on into the short wait of the other games, whose full bar needs nothing but
            // time.
            level.player.waitUntil([] { return Playground::view().getUINode()->find("qiuqiu"); }, 2);
            level.player.tap(Playground::part("qiuqiu"));
            [[fallthrough]];
        default:
            level.player.wait(0.2);
    }
}

// Guessing is won by five right answers. The other games are started and their bars filled by
// hand, which leaves one last move to win.
void winGame(Playground& level, GameNumber number) {
    if (number == GameNumber::GuessTheNumber) {
        level.open(number);
        for (int question = 0; question < 5; ++question) answer(level, true);
        return;
    }
    level.start(number);
    // Layouts differ in which bars they have, so each group is looked up before it is filled.
    for (const std::string_view group : {"jindutiao", "jindutiao1", "jindutiao2"}) {
        if (Playground::view().getUINode()->find(group) != nullptr) Playground::bar(group).setPercent(100);
    }
    makeWinningMove(level, number);
}

TEST(PlaygroundAward, AGameShowsNextOnceAndAwardsOnce) {
    using enum GameNumber;
    struct Case {
        GameNumber number;
        bool twins;
        int award;
    };
    // Swing gives nothing to twins and Seesaw nothing to a baby alone. Elsewhere an award is 20
    // for one baby and 25 for twins.
    for (const auto [number, twins, award] : std::vector<Case>{{GuessTheNumber, false, 20},
                                                               {GuessTheNumber, true, 25},
                                                               {Swing, false, 20},
                                                               {Swing, true, 0},
                                                               {Seesaw, false, 0},
                                                               {Seesaw, true, 25},
                                                               {ThrowBall, false, 20},
                                                               {ThrowBall, true, 25},
                                                               {CatchBalloons, false, 20},
                                                               {CatchBalloons, true, 25}}) {
        SCOPED_TRACE(testing::Message() << "game " << static_cast<int>(number) << ", twins " << twins);
        Playground level(twins);
        winGame(level, number);
        ASSERT_TRUE(buttons().isNextVisible());
        level.pressNext();
        level.player.wait(0.6);
        // Repeats the winning move after Next was pressed but before the picker is back, the time
        // in which a second award could slip in.
        makeWinningMove(level, number);
        EXPECT_FALSE(buttons().isNextVisible());
        level.player.wait(2.5);
        level.waitForLayout();
        ASSERT_NE(findInScene<SelectGame>(), nullptr);
        EXPECT_EQ(Playground::progress(), award);
        EXPECT_EQ(Playground::bar().percent(), award);
        EXPECT_TRUE(level.game.sounds().loops().empty());
    }
}

TEST(PlaygroundAward, AGamePlayedAfterTheEndAddsNothingAndLeadsToTheMap) {
    Playground level;
    // With the progress full, the picker shows Next at once. Another win must leave it at 100, not
    // 120, and lead to the map.
    gameData().setLoadCount(100);
    level.open(GameNumber::Picker);
    ASSERT_TRUE(buttons().isNextVisible());
    winGame(level, GameNumber::GuessTheNumber);
    level.pressNext();
    level.player.wait(0.6);
    makeWinningMove(level, GameNumber::GuessTheNumber);
    EXPECT_EQ(Playground::progress(), 100);
    level.player.wait(2);
    EXPECT_EQ(screens().getCurrentScene(), SCENE_MAP);
}

TEST(PlaygroundPicker, TheFirstBoardTappedWins) {
    Playground level;
    level.player.tap(Playground::part("kuang/renshu"));
    // Tapped without any wait, while the first board's choice is under way. Only the first game
    // may open, as the single child of the view.
    level.player.tap(Playground::part("kuang/qiuqian"));
    level.player.wait(2);
    EXPECT_NE(findInScene<CaiShuZiView>(), nullptr);
    EXPECT_EQ(currentView()->children().size(), 1U);
}

TEST(PlaygroundPicker, ASecondVisitStartsAfreshHoweverTheFirstWasLeft) {
    using enum GameNumber;
    for (const GameNumber number : {Trampoline, Swing, Seesaw, ThrowBall, CatchBalloons}) {
        SCOPED_TRACE(static_cast<int>(number));
        Playground level;
        // The trampoline is left in the middle of pumping, the others just after a win, so several
        // kinds of unfinished state meet the change of scene.
        if (number == Trampoline) {
            level.open(number);
            level.player.tap(Playground::part("tiaochuang/daqi"));
        } else {
            winGame(level, number);
        }
        // The finger stays down through the change and is lifted only in the second visit, which
        // must not be affected by it.
        level.player.press({512, 200});
        screens().changeScene(SCENE_MAP, true);
        level.player.wait(3);
        EXPECT_TRUE(level.game.sounds().loops().empty());
        level.game.enter(SCENE_LEVEL2);
        level.waitForLayout();
        level.player.release();
        EXPECT_FALSE(buttons().isNextVisible());
        EXPECT_EQ(Playground::bar().percent(), 0);
    }
}

TEST(GuessTheNumber, ShowsNoTwinToABabyAloneOnTheWidestWindow) {
    Playground level(false, {3840, 1080});
    level.open(GameNumber::GuessTheNumber);
    EXPECT_FALSE(isWithinReach(Playground::part("baobao2")));
}

TEST(GuessTheNumber, OffersTheSumAmongDistinctNumbersAndForgivesAMistake) {
    for (const bool twins : {false, true}) {
        Playground level(twins);
        level.open(GameNumber::GuessTheNumber);
        for (int question = 0; question < 5; ++question) {
            EXPECT_FALSE(buttons().isNextVisible());
            answer(level, false);
            std::set<int> numbers;
            for (const Node* bubble : Playground::part("baobao1_daan").children()) {
                // A bubble scaled to 0 is not on show and is left out. Equal numbers merge in the
                // set, so 3 or 6 entries prove that the numbers differ.
                if (bubble->scale() > 0) numbers.insert(bubble->part("flag").tag());
            }
            EXPECT_EQ(numbers.size(), twins ? 6U : 3U);
            EXPECT_TRUE(numbers.contains(gameData().getCaiShu2()));
            answer(level, true);
        }
        // One wrong answer was given to each of five questions, and each is heard once.
        EXPECT_EQ(level.game.sounds().count("cuowu.mp3"), 5);
        EXPECT_TRUE(buttons().isNextVisible());
    }
}

}  // namespace
}  // namespace babbelwin
