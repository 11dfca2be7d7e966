/*
 * Plays the trampoline through its wins, its losses and the fresh attempt after a loss. The
 * fixture pumps, seats the baby and sits through the countdown, so its tests begin with the
 * jumping layout up and no finger on the baby. They then take hold, put items on the baby's head
 * and let go, and those that lose hand over to one shared check of the "again" button. The jumping
 * layout disappears when an attempt is lost, so its fields can be read only while it is there. The
 * tests of the time before seating use the plain playground.
 */
#include "engine/ui/text.h"
#include "levels/level2/beng_chuang_view.h"
#include "levels/level2/playground_fixture.h"

namespace babbelwin {
namespace {

class Trampoline : public Playground {
public:
    explicit Trampoline(Size size = kDesignSize) : Playground(false, size) {
        open(GameNumber::Trampoline);
        // The order is fixed: the baby cannot be seated until the pump has done its work, which
        // the 4.6 s allow for.
        player.tap(part("tiaochuang/daqi"));
        player.wait(4.6);
        player.drag(part("baobao_left"), part("tiaochuang/baobao_left"));
        countDown();
    }

    // Null once the jumping layout has gone. A test that reads a field after a risky step has to
    // check this first.
    static Node* jump() { return view().as<BengChuangView>().getKaiXinNode(); }
    static int sweets() { return view().as<BengChuangView>().getTangGuoNum(); }

    static std::string field(std::string_view name) { return jump()->part<Text>(name).text(); }

    void takeHold() { player.press(middleOf(jump()->part("bb1"))); }
    // Puts an item on the baby's head, and moves the finger a little.
    void meet(std::string_view name) {
        for (Node* item : playground::itemsInLanes(jump()->part("wupin"))) item->remove();
        Sprite& item = playground::addItem(*jump()->part("wupin").findByTag(2), playground::kQuickSweets, 1);
        item.stopActions();
        // The name decides what the meeting does: "tangguo" counts as a sweet, while "yuncai" ends
        // the attempt.
        item.setName(name);
        const Rect baby = jump()->part("bb1").windowBox();
        // The middle of the top edge of the baby's box, turned from window coordinates into those
        // of the item's parent.
        item.setPosition(item.toParentSpace({baby.middle().x, baby.top()}));
        // An even count moves the finger right by 1 and an odd one left, so 25 catches in a row
        // leave it within one unit of where it began.
        player.moveOnce(player.fingerAt() + Vec2{sweets() % 2 == 0 ? 1.0F : -1.0F, 0});
    }
    // There is one "again", which starts a fresh attempt.
    void expectOneAgain(int gameOverSounds) {
        player.wait(6);
        EXPECT_EQ(game.sounds().count("gameover.mp3"), gameOverSounds);
        // A loss handled twice would leave two of these in the view.
        const std::vector<Node*> children = view().children();
        EXPECT_EQ(std::ranges::count_if(children, [](Node* node) { return dynamic_cast<ReadyGo*>(node); }),
                  1);
        // Ends this helper when there is no overlay, before its button is asked for.
        ASSERT_NE(overlay(), nullptr);
        EXPECT_EQ(overlay()->button().name(), "again");
        countDown();
        ASSERT_NE(jump(), nullptr);
        EXPECT_EQ(sweets(), 0);
        takeHold();
        // Five quiet seconds of holding show that nothing left over from the lost attempt ends the
        // new one.
        player.wait(5);
        EXPECT_EQ(overlay(), nullptr);
    }
};

TEST(Trampoline, IsLostInSilenceIfNobodyTakesHold) {
    Trampoline level;
    level.expectOneAgain(0);
}

TEST(Trampoline, IsLostByLettingGoEarly) {
    Trampoline level;
    level.takeHold();
    level.meet("tangguo");
    level.player.release();
    // One sweet is far from the 25 that win, so letting go must take the jumping layout away
    // within two seconds.
    ASSERT_TRUE(level.player.waitUntil([] { return Trampoline::jump() == nullptr; }, 2));
    EXPECT_TRUE(Playground::part("tiaochuang").isVisible());
    level.expectOneAgain(1);
}

TEST(Trampoline, AFingerThatComesBackInTimeSavesTheAttemptButNotTheSweets) {
    Trampoline level;
    level.takeHold();
    level.meet("tangguo");
    level.player.wait(0.3);
    EXPECT_EQ(Trampoline::field("TextField_4"), "1");
    // No time passes between the release and the new hold. The attempt goes on, but the count
    // shown falls from 1 to 0.
    level.player.release();
    level.takeHold();
    level.player.wait(3);
    ASSERT_NE(Trampoline::jump(), nullptr);
    EXPECT_EQ(Trampoline::field("TextField_4"), "0");
}

TEST(Trampoline, TheHeightIsAWholeNumberAlsoAfterALateFinger) {
    for (const double seconds : {0.0, 1.4}) {
        Trampoline level;
        level.player.wait(seconds);
        level.takeHold();
        for (int step = 0; step < 300; ++step) {
            level.player.step();
            const std::string height = Trampoline::field("TextField_2");
            // Reading the text as an integer and writing it again must change nothing. A text such
            // as "12.5" would come back as "12" and fail.
            ASSERT_EQ(height, std::to_string(std::stoi(height)));
        }
        // Shows that the height did climb during the 300 steps, since a field stuck at "0" would
        // pass the check above.
        EXPECT_GT(std::stoi(Trampoline::field("TextField_2")), 1000);
    }
}

// The latest of them is still on the baby when the jumping layout goes.
TEST(Trampoline, NoMomentOfTakingHoldIsADeadEnd) {
    // Takes hold after 0.9 s, 1.1 s and so on up to 3.9 s, each time in a fresh level, to cross
    // the moment at which the attempt is lost.
    for (int tenths = 9; tenths < 40; tenths += 2) {
        SCOPED_TRACE(tenths);
        Trampoline level;
        level.player.wait(tenths * 0.1);
        level.takeHold();
        level.player.wait(2.5);
        // A layout still there after 2.5 s means the hold came in time, so the release below is
        // what loses the attempt, with one sound. Otherwise it was already lost in silence. Both
        // ways must end at one "again".
        const bool wasSaved = Trampoline::jump() != nullptr;
        level.player.moveOnce({300, 200});
        level.player.release();
        level.expectOneAgain(wasSaved ? 1 : 0);
    }
}

TEST(Trampoline, TheBabyCannotBeSeatedBeforeThePumpOnTheWidestWindow) {
    Playground level(false, {3840, 1080});
    level.open(GameNumber::Trampoline);
    level.player.drag(Playground::part("baobao_left"), Playground::part("tiaochuang/baobao_left"));
    EXPECT_EQ(Playground::overlay(), nullptr);
}

TEST(Trampoline, ACloudGivesOneAgainWheneverTheFingerLifts) {
    // While the sky sinks, between the jumping layout and the overlay, and with the overlay up.
    for (const double seconds : {0.5, 2.2, 3.5}) {
        SCOPED_TRACE(seconds);
        Trampoline level;
        level.takeHold();
        // The cloud loses the attempt, and so would the lifted finger with so few sweets. Together
        // they may bring only one sound and one button.
        level.meet("yuncai");
        level.player.wait(seconds);
        level.player.moveOnce({300, 200});
        level.player.release();
        level.expectOneAgain(1);
    }
}

TEST(Trampoline, IsWonByLettingGoWith25SweetsCaughtAtTheHeadOnAnyWindow) {
    for (const Size size : {kDesignSize, Size{3840, 2160}}) {
        Trampoline level(size);
        level.takeHold();
        for (int sweet = 0; sweet < 25; ++sweet) level.meet("tangguo");
        EXPECT_EQ(Trampoline::sweets(), 25);
        // The 25 sweets do not win by themselves. Next appears with the release, and without any
        // wait after it.
        EXPECT_FALSE(buttons().isNextVisible());
        level.player.release();
        EXPECT_TRUE(buttons().isNextVisible());
        EXPECT_EQ(Playground::progress(), 20);
    }
}

// A finger that sets off 0.4 s after a sweet appears, from the far side, still brings the head under it.
TEST(Trampoline, EveryLaneCanBeReachedByAFingerThatIsLate) {
    constexpr playground::ItemStream kSweets{
        .pictures = playground::kSweetPictures, .kinds = 3, .rise = playground::kFall, .seconds = 2.5F};
    for (const Size size : {kDesignSize, Size{2340, 1080}}) {
        Trampoline level(size);
        level.takeHold();
        Playground::clearLanes(*Trampoline::jump());
        for (int lane = 1; lane <= 3; ++lane) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << ", lane " << lane);
            // Lane 3 is approached from the left edge and the other two from the right, which
            // gives the finger a long way to go.
            const float farSide = lane == 3 ? 0 : windowSize().width;
            level.player.moveTo({farSide, level.player.fingerAt().y});
            const int before = Trampoline::sweets();
            const Weak<Sprite> sweet =
                playground::addItem(*Trampoline::jump()->part("wupin").findByTag(lane), kSweets, 1);
            sweet->setName("tangguo");
            level.player.wait(0.4);
            // Ends when the sweet is gone or hidden, caught or not, so the count below is what
            // decides.
            while (sweet && sweet->isVisible())
                level.player.moveToward({middleOf(*sweet).x, level.player.fingerAt().y});
            EXPECT_EQ(Trampoline::sweets(), before + 1);
        }
    }
}

TEST(Trampoline, TheSkyCoversTheWindowAtTheTopOfTheClimb) {
    Trampoline level;
    level.takeHold();
    level.player.wait(60);
    const Node& sky = Playground::view().getUIBgNode()->part("bg");
    // After a minute the sky has sunk to between -10050 and -10000, and its first picture must
    // still reach the far corner of the window.
    EXPECT_NEAR(sky.y(), -10025, 25);
    EXPECT_TRUE(sky.children().front()->windowBox().contains(windowSize().at({1, 1})));
}

TEST(Trampoline, AQuickChildLeavesNoHintBehind) {
    Playground level;
    level.openAtOnce(GameNumber::Trampoline);
    // The child acts 0.4 s after the opening and again right after the pump, so each hint is
    // overtaken. Neither may be found afterwards.
    level.player.wait(0.4);
    level.player.tap(Playground::part("tiaochuang/daqi"));
    level.player.wait(4.3);
    EXPECT_EQ(effects().find(kClickHeadName), nullptr);
    level.player.press(middleOf(Playground::part("baobao_left")));
    level.player.moveOnce(middleOf(Playground::part("tiaochuang/baobao_left")));
    level.player.release();
    level.player.wait(1);
    EXPECT_NE(Playground::overlay(), nullptr);
    EXPECT_EQ(effects().find(kMoveHeadName), nullptr);
}

}  // namespace
}  // namespace babbelwin
