/*
 * Plays the bedtime level from its opening popup to nightfall. The popup interrupts the level soon
 * after entry, so start() closes it first; five toys carried to the box then bring on the tray of
 * tools, which is where startAtTray() leaves off. From there the tests carry tools to their places
 * and watch the babies, the music, the bubbles and the next button. Game and player are shared by
 * the helpers, and these let game time pass, so the order and length of the waits matter to the
 * tests that measure time.
 */
#include <gtest/gtest.h>

#include "autoplay/navigation.h"
#include "host/catalogue/cai_ni_xi_huan_view.h"
#include "levels/level6/level6_tool_view.h"
#include "levels/level6/level6_view.h"
#include "support/node_peaks.h"

namespace babbelwin {
namespace {

class Bedtime : public testing::Test {
protected:
    static Level6View& level() { return currentView()->as<Level6View>(); }
    static Node& slot() { return level().part("wanjuxiang/wanju"); }
    // Tags count from 1 and the vector from 0, so toy(1) is element 0. A tag out of range makes
    // at() throw instead of reading past the end.
    static Node& toy(int tag) { return *level().part("wanju").childrenNamed("wanju").at(tag - 1); }
    static Node& tool(std::string_view name) { return findInScene<Level6ToolView>()->part("ui").part(name); }
    static Node& place(std::string_view name) { return level().part("shiyong").part(name); }
    static std::vector<Node*> bubbles() { return level().part("paopao").children(); }
    static bool shows(std::string_view path) { return level().part(path).isVisible(); }
    static bool isPopupOpen() { return findInScene<CaiNiXiHuanView>() != nullptr; }

    // A failed ASSERT leaves only this helper and not the test that called it, which carries on
    // with its next line.
    void dismissPopup() {
        ASSERT_TRUE(player.waitUntil(isPopupOpen, 2));
        player.wait(0.6);
        closePopup(player);
        ASSERT_FALSE(isPopupOpen());
        player.wait(0.5);
    }

    void start(bool twins = false) {
        game.enter(SCENE_LEVEL6, twins);
        dismissPopup();
    }

    void carry(const Node& thing, const Node& target) {
        player.press(middleOf(thing));
        player.moveOnce(middleOf(target));
        player.release();
        // One second lets the outcome of the drop finish, so that a following carry does not begin
        // while the last one is still being handled.
        player.wait(1);
    }

    void startAtTray(bool twins = false) {
        start(twins);
        for (int tag = 1; tag <= 5; ++tag) carry(toy(tag), slot());
        player.wait(0.5);
    }

    // Wide, so that the box is within reach before the popup comes.
    Game game{{.size = {1664, 768}}};
    // Members are built in the order of their declaration, so the player has to stay below the
    // game it is built from.
    Player player{game};
};

TEST_F(Bedtime, ThePopupPausesTheLevelUntilItIsClosed) {
    game.enter(SCENE_LEVEL6);
    player.wait(1.25);
    EXPECT_FALSE(isPopupOpen());
    // The two waits pin the popup down to between 1.25 and 1.35 seconds after entry.
    player.wait(0.1);
    EXPECT_TRUE(isPopupOpen());
    const float pausedAt = level().part("wanjuxiang").x();
    player.wait(2);
    EXPECT_EQ(level().part("wanjuxiang").x(), pausedAt);
    dismissPopup();
    EXPECT_GT(level().part("wanjuxiang").x(), pausedAt);
}

TEST_F(Bedtime, ThePopupStrandsNoDrag) {
    enum Moment { kHeld, kFlyingBack, kInTheBox };
    for (const Moment moment : {kHeld, kFlyingBack, kInTheBox}) {
        SCOPED_TRACE(moment);
        game.enter(SCENE_LEVEL6);
        player.press(middleOf(toy(1)));
        player.wait(1.2);
        // The box is still moving, so each pass aims at its present place. The loop stops when the
        // slot is no longer armed, which means it has taken the toy, or when the popup opens
        // first.
        while (moment == kInTheBox && slot().opacity() == OPACITY_ARMED && !isPopupOpen()) {
            player.moveOnce(middleOf(slot()));
        }
        if (moment == kFlyingBack) player.release();
        const bool stored = moment == kInTheBox;
        ASSERT_TRUE(player.waitUntil(isPopupOpen, 1));
        EXPECT_FALSE(effects().hasDragCopy());
        EXPECT_EQ(effects().find(kMoveHeadName), nullptr);
        EXPECT_EQ(toy(1).isVisible(), !stored);

        player.release();
        dismissPopup();
        player.wait(1);
        carry(toy(2), slot());
        // If the popup came after toy 1 was stored, toy 2 makes two. In the other two cases toy 1
        // is back in its place and toy 2 is the first to count.
        EXPECT_EQ(level().getWanjuNum(), stored ? 2 : 1);
    }
}

TEST_F(Bedtime, AMissedToyComesBackAndLiesStill) {
    start();
    EXPECT_TRUE(toy(3).hasActions());
    carry(toy(3), place("xundeng"));
    EXPECT_TRUE(toy(3).isVisible());
    EXPECT_FALSE(toy(3).hasActions());
    EXPECT_EQ(level().getWanjuNum(), 0);
}

TEST_F(Bedtime, TheBoxTakesOneToyAtATime) {
    start();
    player.drag(toy(1), slot());
    player.press(middleOf(toy(2)));
    player.moveOnce(middleOf(slot()));
    player.wait(1);
    EXPECT_TRUE(level().getDropingView()->isVisible());
    // Waiting over the box is not enough for the second toy: it arrived while the box was busy
    // with the first. A new move, even of a single unit, makes the box take it.
    player.moveOnce(player.fingerAt() + Vec2{1, 0});
    EXPECT_FALSE(level().getDropingView()->isVisible());

    // A finger that stays on the box does not store its toy again.
    player.wait(1);
    player.moveOnce(middleOf(slot()));
    player.wait(1);
    EXPECT_EQ(level().getWanjuNum(), 2);
}

TEST_F(Bedtime, OnePacifierServesBothTwins) {
    startAtTray(true);
    EXPECT_EQ(level().part("wanjuxiang").x(), -1000);
    EXPECT_TRUE(shows("ku1") && shows("ku2"));
    EXPECT_FALSE(shows("liangge1") || shows("liangge2") || shows("cg_wanju_1") || shows("cg_wanju_2"));

    carry(tool("naizui"), place("cg_naizui2"));
    EXPECT_TRUE(shows("bbshui2") && shows("ku1") && !shows("ku2"));
    // The second baby is already calm, so the same place must refuse the pacifier and leave it on
    // the tray for the first baby. It disappears only after both have been served.
    carry(tool("naizui"), place("cg_naizui2"));
    EXPECT_TRUE(tool("naizui").isVisible());
    carry(tool("naizui"), place("cg_naizui1"));
    EXPECT_TRUE(shows("bbshui1") && !shows("ku1"));
    EXPECT_FALSE(tool("naizui").isVisible());
    EXPECT_FALSE(buttons().isNextVisible());
}

TEST_F(Bedtime, TheLullabyReplacesTheMusicUntilTheLevelIsLeft) {
    startAtTray();
    // Some music has to be playing first, or there would be nothing for the lullaby to pause and
    // for the map to resume.
    sound().onPlayBgSound("sound/bg.mp3");
    carry(tool("bofangqi"), place("bofangqi"));
    EXPECT_TRUE(game.sounds().isLooping("yaolanqu.mp3"));
    EXPECT_EQ(game.sounds().musicState(), MusicState::Paused);
    goToMap(player);
    EXPECT_TRUE(game.sounds().loops().empty());
    EXPECT_EQ(game.sounds().musicState(), MusicState::Playing);
}

TEST_F(Bedtime, BubblesAreBlownAndPoppedOnceTheMakerIsPlaced) {
    startAtTray();
    const std::size_t atFirst = bubbles().size();
    const Vec2 besideSpout = middleOf(place("paopao")) - Vec2{0, 60};
    player.tap(besideSpout);
    EXPECT_EQ(bubbles().size(), atFirst);
    EXPECT_FALSE(bubbles().front()->isVisible());

    carry(tool("paopao"), place("paopao"));
    const Vec2 overBed = windowSize().middle();
    // setPosition expects coordinates of the parent, so the window point is converted for each
    // bubble. Gathering them all at one spot ensures that the taps there hit something.
    for (Node* bubble : bubbles()) bubble->setPosition(bubble->toParentSpace(overBed));
    level().stirBubbles();
    player.tap(besideSpout);
    EXPECT_EQ(bubbles().size(), atFirst + 1);
    player.tap(overBed);
    player.tap(overBed);
    // One bubble was blown and two were popped: atFirst + 1 - 2. The two pops come so close
    // together that the sound is counted once.
    EXPECT_EQ(bubbles().size(), atFirst - 1);
    EXPECT_EQ(game.sounds().count("paopaopo.mp3"), 1);

    player.wait(60);
    for (const Node* bubble : bubbles()) EXPECT_TRUE(isWithinReach(*bubble) && bubble->hasActions());
}

// Each bubble costs something in every frame, and more at every tap.
TEST_F(Bedtime, ToddlerAtTheBubbleMakerFillsTheRoomOnlySoFar) {
    startAtTray();
    carry(tool("paopao"), place("paopao"));
    const Vec2 maker = middleOf(place("paopao"));
    const auto tapTwiceASecond = [&] {
        // The time is fixed before the tap, so whatever the tap itself takes comes off the wait.
        // Two taps a second for ten minutes make 1200, far beyond the limit of 24.
        const double next = player.seconds() + 0.5;
        player.tap(maker);
        player.wait(next - player.seconds());
    };
    EXPECT_TRUE(isFlat(peakNodesEachMinute(10, tapTwiceASecond)));
    EXPECT_EQ(bubbles().size(), 24U);

    // The oldest makes way, wherever it is.
    for (Node* bubble : bubbles()) bubble->setPosition(bubble->toParentSpace(windowSize().middle()));
    level().stirBubbles();
    // A weak handle becomes empty when its node is destroyed, which shows that the front bubble
    // was the one removed. The count alone would not tell which it was.
    const Weak<Node> oldest = bubbles().front();
    player.wait(0.5);
    player.tap(maker);
    EXPECT_FALSE(oldest);
    EXPECT_EQ(bubbles().size(), 24U);
    EXPECT_EQ(effects().children().size(), 1U);
}

TEST_F(Bedtime, NightFallsAsTheLastToolIsLetGo) {
    startAtTray();
    for (const char* name : {"naizui", "paopao", "bofangqi", "wanju"}) carry(tool(name), place(name));
    player.press(middleOf(tool("xunxiangdeng")));
    player.moveOnce(middleOf(place("xundeng")));
    EXPECT_TRUE(shows("Particle_yanxun"));
    EXPECT_FALSE(buttons().isNextVisible() || shows("Particle_shuijiao"));

    // A cancelled touch must finish the level just as a normal release does. The lamp is already
    // in place by now, but the next button waits until the finger is gone.
    player.cancel();
    player.wait(0.55);
    EXPECT_TRUE(buttons().isNextVisible() && shows("Particle_shuijiao"));
    EXPECT_EQ(level().part("hui_").opacity(), 125);
    EXPECT_GE(findInScene<Level6ToolView>()->part("ui").windowBox().origin.x, windowSize().width);
}

}  // namespace
}  // namespace babbelwin
